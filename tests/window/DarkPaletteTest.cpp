// Under a desktop's dark palette the texts that the design puts on its own light
// backgrounds stay dark: grid cells (the grid's own drawing and the fixed cells), the summary
// box, the source view, the status bar and the menu bar, checked on the rendered window.
#include "support/FormHarness.h"

#include "dialogs/UnitMessageBoxCDF.h"
#include "platform/TSourceView.h"
#include "platform/TStatusBar.h"
#include "platform/TStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <map>

namespace {

double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour of the picture is taken as the background and the pixel that stands
// out most from it as the text; their contrast ratio (1 when the picture is one colour).
double TextContrast(const QImage& picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
            ->first;
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, Contrast(colour, background));
    return best;
}

QPalette DarkPalette()
{
    QPalette dark(QColor(45, 45, 48));
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    return dark;
}

class DarkPaletteTest : public ::testing::Test {
protected:
    DarkPaletteTest()
        : saved_(QApplication::palette())
    {
        QApplication::setPalette(DarkPalette());
        form_ = std::make_unique<FormHarness>();
        (*form_)->resize(800, 600);
        const QString path = folder_.filePath("people.csv");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("\"Name\",\"City\"\r\n\"Ada\",\"London\"\r\n\"Alan\",\"Wilmslow\"\r\n\"Grace\",\"Arlington\"\r\n");
        file.close();
        DialogScript answers{"Yes"};
        (*form_)->OpenNamedFile(path);
        // The rows the grid draws itself (as after a new project), so that its own colours show.
        (*form_)->DrawRowThreshold = 3;
    }
    ~DarkPaletteTest() override { QApplication::setPalette(saved_); }

    TForm1& Form() { return form_->Form(); }

    QPalette saved_;
    QTemporaryDir folder_;
    std::unique_ptr<FormHarness> form_;
};

struct Area {
    const char* name;
    std::function<QImage(TForm1&)> picture;
};

void PrintTo(const Area& area, std::ostream* out)
{
    *out << area.name;
}

class DarkPaletteArea : public DarkPaletteTest, public ::testing::WithParamInterface<Area> {};

TEST_P(DarkPaletteArea, KeepsItsTextReadable)
{
    ASSERT_TRUE(Form().FileOpen);
    ASSERT_GT(QColor(QApplication::palette().color(QPalette::WindowText)).lightness(), 200);
    const QImage picture = GetParam().picture(Form());
    ASSERT_FALSE(picture.isNull());
    picture.save(QString(COLVANE_BINARY_DIR "/dark-palette-%1.png").arg(GetParam().name));
    EXPECT_GE(TextContrast(picture), 4.5);
}

// The part of the widget's rendering inside the rectangle.
QImage Part(QWidget& widget, const QRect& rect)
{
    return widget.grab(rect).toImage();
}

INSTANTIATE_TEST_SUITE_P(
    Areas, DarkPaletteArea,
    ::testing::Values(
        Area{"GridCell", [](TForm1& form) {
                 TStringGrid& grid = *form.StringGrid1;
                 const QRect cell(grid.ColWidths(1) + 2, grid.RowHeights(1) + 2, grid.ColWidths(2) - 4,
                                  grid.RowHeights(2) - 4);  // column 2, row 2: not the current cell
                 return Part(*grid.viewport(), cell);
             }},
        Area{"FixedCell", [](TForm1& form) {
                 QHeaderView& header = *form.StringGrid1->horizontalHeader();
                 return Part(header, QRect(3, 3, header.sectionSize(0) - 6, header.height() - 6));
             }},
        Area{"SummaryBox", [](TForm1& form) { return Part(*form.RichEdit1->viewport(), QRect(0, 0, 200, 40)); }},
        Area{"SourceView", [](TForm1& form) { return Part(*form.RichEdit2->viewport(), QRect(0, 0, 200, 40)); }},
        Area{"StatusBar", [](TForm1& form) {
                 return Part(*form.StatusBar2, form.StatusBar2->PanelRect(1).adjusted(3, 3, -3, -3));
             }},
        Area{"MenuBar", [](TForm1& form) {
                 return Part(*form.MainMenu1,
                             form.MainMenu1->actionGeometry(form.File1->menuAction()).adjusted(2, 2, -2, -2));
             }},
        Area{"MessageBox", [](TForm1& form) {
                 TMessageBoxCDF box(&form);
                 box.lblMessage->setText("Problem in data!");
                 return Part(*box.lblMessage, QRect(0, 0, 80, 14));
             }}),
    [](const ::testing::TestParamInfo<Area>& info) { return std::string(info.param.name); });

} // namespace
