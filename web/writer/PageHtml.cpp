// SPDX-License-Identifier: GPL-3.0-or-later

// The page: the window's controls under the window's names, in their tab
// order, each in its starting state and with the texts the window shows.

#include "BaseSelection.h"
#include "GuidanceLines.h"
#include "Languages.h"
#include "PageWriter.h"
#include "StartingState.h"
#include "Texts.h"

#include <cstdio>
#include <string>

namespace velorim::page {
namespace {

void Line(const std::string &html)
{
    std::printf("%s\n", html.c_str());
}

const char *RowClass(Row row)
{
    switch (row) {
    case Row::Minuend:
        return "minuend";
    case Row::Subtrahend:
        return "subtrahend";
    case Row::Answer:
        break;
    }
    return "answer";
}

void WriteBox(int box)
{
    std::string html = "<input id=\"Edit" + std::to_string(box) + "\" class=\"box " + RowClass(RowOfBox(box)) +
                       " order-" + std::to_string(OrderOfBox(box)) + "\" type=\"text\"";
    // Digits only: no word suggestions, corrections or capitals; a number keyboard on touch screens.
    html += " autocomplete=\"off\" autocorrect=\"off\" autocapitalize=\"off\" spellcheck=\"false\"";
    if (!IsAnswerBox(box))
        html += " readonly";
    else
        html += std::string(" inputmode=\"numeric\" enterkeyhint=\"done\"") + (EnabledAtStart(box) ? "" : " disabled");
    html += " aria-label=\"" + HtmlEscaped(texts::BoxName(RowOfBox(box), OrderOfBox(box))) + "\">";
    Line(html);
}

void WriteBoxRow(Row row)
{
    for (int order = kOrders - 1; order >= 0; --order)
        WriteBox(BoxAt(row, order));
}

void WriteBaseSelector()
{
    Line("<fieldset id=\"RadioGroup1\">");
    Line("<legend>" + HtmlEscaped(texts::SelectorCaption()) + "</legend>");
    for (int item = 0; item < kBaseItems; ++item) {
        Line("<label><input type=\"radio\" name=\"base\" autocomplete=\"off\" value=\"" +
             std::to_string(BaseOfItem(item)) + "\"" + (item == kStartUpItem ? " checked" : "") + ">" +
             HtmlEscaped(texts::BaseName(item)) + "</label>");
    }
    Line("</fieldset>");
}

// A key for every digit of the largest base, for touch screens; the page's
// style shows them there only. They never take the focus, so they are not in
// the tab order.
void WriteDigitPad()
{
    Line("<div id=\"DigitPad\" role=\"group\" aria-label=\"" + HtmlEscaped(texts::DigitPadName()) + "\">");
    for (int digit = 0; digit < BaseOfItem(kBaseItems - 1); ++digit)
        Line("<button type=\"button\" tabindex=\"-1\">" + std::to_string(digit) + "</button>");
    Line("</div>");
}

// Each language named in itself; the page's script marks the one shown.
void WriteLanguageSwitch()
{
    Line("<nav id=\"Languages\" aria-label=\"" + HtmlEscaped(texts::LanguageSwitchName()) + "\">");
    for (std::string_view language : texts::Languages()) {
        texts::SetLanguage(language);
        const std::string code = HtmlEscaped(language);
        Line("<a href=\"?lang=" + code + "\" lang=\"" + code + "\" hreflang=\"" + code + "\">" +
             HtmlEscaped(texts::LanguageName()) + "</a>");
    }
    texts::SetLanguage(texts::kOwnLanguage);
    Line("</nav>");
}

} // namespace

void WriteHtml()
{
    Line("<!DOCTYPE html>");
    Line("<!-- SPDX-License-Identifier: GPL-3.0-or-later -->");
    Line("<!-- Written from the shared facts when the page is built. -->");
    Line("<html lang=\"sk\">");
    Line("<head>");
    Line("<meta charset=\"utf-8\">");
    // Only the page's own files run; its module is compiled from the bytes that its script carries.
    Line("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; script-src 'self' "
         "'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'; form-action 'none'\">");
    Line("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    Line("<title>" + HtmlEscaped(texts::PageTitle()) + "</title>");
    Line("<meta name=\"description\" content=\"" + HtmlEscaped(texts::PageDescription()) + "\">");
    Line("<link rel=\"icon\" href=\"velorim.png\">");
    Line("<link rel=\"manifest\" href=\"manifest.webmanifest\">");
    Line("<link rel=\"stylesheet\" href=\"velorim.css\">");
    // The script carries the compiled logic in itself and writes the first
    // exercise before it ends, so the page is first drawn with the exercise
    // in it instead of once empty and again a moment later.
    Line("<script type=\"module\" src=\"velorim.js\" blocking=\"render\"></script>");
    Line("</head>");
    Line("<body>");
    Line("<main id=\"Form1\">");
    // The banner as text, so that it is read as the page's heading, stays sharp
    // at any scale and speaks the language that the page is shown in.
    Line("<h1 id=\"Image1\">" + HtmlEscaped(texts::BannerSentence()) + "</h1>");
    WriteBaseSelector();
    WriteBoxRow(Row::Minuend);
    Line("<div id=\"Label1\" role=\"img\" aria-label=\"" + HtmlEscaped(texts::MinusSignName()) + "\">" +
         HtmlEscaped(texts::MinusSign()) + "</div>");
    WriteBoxRow(Row::Subtrahend);
    // The rule is drawn by the style sheet, as a line that no text spacing hides.
    Line("<div id=\"Label2\" role=\"img\" aria-label=\"" + HtmlEscaped(texts::RuleName()) + "\"></div>");
    WriteBoxRow(Row::Answer);
    WriteDigitPad();
    Line("<textarea id=\"Memo1\" rows=\"" + std::to_string(kGuidanceLines) + "\" readonly aria-label=\"" +
         HtmlEscaped(texts::GuidancePanelName()) + "\"></textarea>");
    Line("<div id=\"PanelHeight\" aria-hidden=\"true\"></div>");
    Line("<div id=\"Label3\">" + HtmlEscaped(texts::Credits()) + "</div>");
    WriteLanguageSwitch();
    Line("<div id=\"Announcements\" role=\"status\" aria-live=\"polite\"></div>");
    Line("</main>");
    Line("</body>");
    Line("</html>");
}

} // namespace velorim::page
