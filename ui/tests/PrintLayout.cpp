// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the layout's places from the program's own layout table as shell
// assignments, for the tests on a real X server, which cannot include it:
//   eval "$(print_layout)"

#include "BaseSelection.h"
#include "Unit1Geometry.h"

#include <QRect>

#include <cstdio>

namespace {

void PrintRect(const char *name, const QRect &rect)
{
    std::printf("%s_left=%d %s_top=%d %s_width=%d %s_height=%d\n", name, rect.left(), name, rect.top(), name,
                rect.width(), name, rect.height());
}

} // namespace

int main()
{
    using namespace velorim;
    std::printf("window_left=%d window_top=%d\n", geometry::kWindowPosition.x(), geometry::kWindowPosition.y());
    std::printf("client_width=%d client_height=%d\n", geometry::kClientSize.width(), geometry::kClientSize.height());
    PrintRect("image1", geometry::kImage1);
    PrintRect("lettering", geometry::kBannerLettering);
    PrintRect("label2", geometry::kLabel2);
    PrintRect("units_answer", geometry::BoxRect(AnswerBox(0)));
    PrintRect("minuend_units", geometry::BoxRect(BoxAt(Row::Minuend, 0)));
    std::printf("column_pitch=%d orders=%d\n", layout::kColumnPitch, kOrders);
    PrintRect("selector", geometry::kRadioGroup1);
    PrintRect("first_item", geometry::ItemRect(0));
    std::printf("base_items=%d\n", kBaseItems);
    return 0;
}
