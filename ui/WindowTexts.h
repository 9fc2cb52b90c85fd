// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BaseSelection.h"

#include <array>

namespace velorim {

// The window's own texts, in UTF-8; the guidance lines are the drill's (GuidanceTexts.h).
inline constexpr char kWindowCaption[] = "Velorim";
inline constexpr char kBannerSentence[] = "Určte rozdiel čísel zapísaných v zvolenej pozičnej číselnej sústave.";
inline constexpr char kSelectorCaption[] = "Číselná sústava";
inline constexpr std::array<const char *, kBaseItems> kBaseItemNames{
    "dvojková", "trojková", "štvorková", "päťková", "šestková", "sedmičková", "osmičková", "deviatková", "desiatková",
};
inline constexpr char kMinusSign[] = "-";
// 36 underscores: the rule under the subtrahend.
inline constexpr int kRuleUnderscores = 36;
inline constexpr char kCredits[] = "Autori: študenti a pedagógovia katedry informatiky na univerzite";

} // namespace velorim
