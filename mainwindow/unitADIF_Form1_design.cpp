// The main window's design: every component with its design settings, and the wiring of
// each menu item, tool button and grid event to its handler. Nothing here decides anything.
#include "mainwindow/unitADIF_Form1.h"

#include "platform/DesignColours.h"
#include "platform/SystemColours.h"
#include "platform/TImage.h"
#include "platform/TImageList.h"
#include "platform/TPanel.h"
#include "platform/TShape.h"
#include "platform/TSourceView.h"
#include "platform/TStatusBar.h"
#include "platform/TStringGrid.h"

#include <QFileDialog>
#include "platform/TFontDialog.h"
#include "platform/TOpenDialog.h"
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

// The form names Windows fonts; Qt is asked for the family and a matching kind of face.
QFont FormFont(const QString& family, int pixelHeight, QFont::StyleHint hint)
{
    // The family is asked for by name; when it is missing, Qt falls back to a face of the hinted
    // kind. Sizes are set in pixels, not points.
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixelHeight);
    return font;
}

// The panels' widths were made for MS Sans Serif, which is narrower than the faces that
// stand in for it here: a narrow face at 9 pixels fits the panels' texts, a 7-digit row with
// its column in the first panel included.
QFont StatusBarFont()
{
    // setFamilies gives the fallbacks in order; the first one installed is used.
    QFont font = FormFont("Liberation Sans Narrow", 9, QFont::SansSerif);
    font.setFamilies({"Liberation Sans Narrow", "Nimbus Sans Narrow", "Arial Narrow", "DejaVu Sans Condensed"});
    return font;
}

QColor ButtonFace()
{
    // The button-face grey of the window, its buttons and Shape5.
    return QColor(212, 208, 200);
}

template <typename T>
T* Named(T* object, const char* name)
{
    // Each object's objectName is the form's name for it; the tool bar's style sheet selects
    // ToolBar1 by this name.
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QTextEdit* ReadOnlyTextBox(QWidget* parent, const char* name)
{
    auto* box = Named(new QTextEdit(parent), name);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    // Read-only and frameless, with the same base colour as the grid and RichEdit2.
    SetDesignColours(*box, QPalette::Base, kInactiveCaptionTextColour);
    return box;
}

TShape* Rectangle(QWidget* parent, const char* name, TColor brush, TColor pen)
{
    auto* shape = Named(new TShape(parent), name);
    shape->SetShape(TShapeType::Rectangle);
    shape->SetBrushColor(brush);
    shape->SetPenColor(pen);
    return shape;
}

// The title label sizes itself to its caption, as the form's label does: 353 is the
// caption's width in Georgia, and the face that stands in for Georgia may be wider.
int TitleWidth(const QLabel& title)
{
    return std::max(353, title.sizeHint().width());
}

} // namespace

// The pictures are linked from a static library: name them so that the linker keeps them.
static void LoadPictures()
{
    Q_INIT_RESOURCE(images);
}

void TForm1::CreateDesign()
{
    // First, so the resource is registered before Image1's picture and the tool icons are read
    // from ':/images/'.
    LoadPictures();
    setObjectName("Form1");
    resize(630, 492);
    // Set before the controls are made, so each one inherits it unless it is given its own font
    // below.
    setFont(FormFont("MS Sans Serif", 11, QFont::SansSerif));
    // Button-face for the window and its menu bar, status bar and tool buttons alike.
    SetDesignColours(*this, QPalette::Window, ButtonFace());
    SetDesignColours(*this, QPalette::Button, ButtonFace());

    // Every control below is a child of ClientArea. They are made back to front, since a later
    // sibling is drawn above an earlier one: Image1 first, as the background, and Panel1 last,
    // over the table views.
    ClientArea = Named(new QWidget(this), "ClientArea");
    ClientArea->setAutoFillBackground(true);
    setCentralWidget(ClientArea);

    Image1 = Named(new TImage(ClientArea), "Image1");
    Image1->SetStretch(true);
    Image1->SetPicture(QPixmap(":/images/background.png"));
    Image1->setGeometry(0, 32, 622, 405);

    Label1 = Named(new QLabel("Editor for Comma Delimited Data", ClientArea), "Label1");
    QFont titleFont = FormFont("Georgia", 23, QFont::Serif);
    titleFont.setUnderline(true);
    Label1->setFont(titleFont);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(134, 200, TitleWidth(*Label1), 36);

    CreateTableViews();
    CreateLightAndFrames();
    CreateToolBar();

    // Its geometry covers the grid, the text boxes, the light row and the status bar. FormCreate
    // hides it; ShowProgress replaces its caption, then shows and raises it.
    Panel1 = Named(new TPanel(ClientArea), "Panel1");
    QFont panelFont = FormFont("Arial", 16, QFont::SansSerif);
    panelFont.setBold(true);
    Panel1->setFont(panelFont);
    Panel1->SetCaption("Loading Data from File ...");
    Panel1->setGeometry(1, -1, 621, 412);

    CreateMenu();
    CreateFormDialogs();
    // From here, ClientArea's events pass through TForm1::eventFilter. It takes file drags and, on
    // each resize, stretches the tool bar to ClientArea's width and calls FormResize.
    ClientArea->installEventFilter(this);
    // Last, once every control it must watch exists.
    WatchDropsOnControls();
}

void TForm1::CreateTableViews()
{
    StringGrid1 = Named(new TStringGrid(ClientArea), "StringGrid1");
    StringGrid1->setGeometry(3, 34, 614, 250);
    // These are design counts only: FormCreate sets both counts to 0 and hides the grid until a
    // table is shown. Column 0 and row 0 are fixed; Search handles a hit in a column below
    // FixedCols separately.
    StringGrid1->SetColCount(20);
    StringGrid1->SetRowCount(20);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetDefaultColWidth(94);
    StringGrid1->SetColor(kInactiveCaptionTextColour);
    StringGrid1->SetFixedColor(ToQColor(clSilver));

    RichEdit1 = ReadOnlyTextBox(ClientArea, "RichEdit1");
    RichEdit1->setFont(FormFont("Courier New", 11, QFont::Monospace));
    RichEdit1->setGeometry(3, 294, 303, 90);

    RichEdit2 = Named(new TSourceView(ClientArea), "RichEdit2");
    SetDesignColours(*RichEdit2, QPalette::Base, kInactiveCaptionTextColour);
    RichEdit2->setGeometry(308, 294, 310, 90);

    StatusBar2 = Named(new TStatusBar(ClientArea), "StatusBar2");
    StatusBar2->setFont(StatusBarFont());
    // There are three panels: 0 current cell, 1 file size and 2 notice. The widths of 50 are a
    // start; FormCreate sets panel 1 to (width()/5)*2-5, so a width of 630 gives 126*2-5 = 247.
    StatusBar2->AddPanel(50);
    StatusBar2->AddPanel(50);
    StatusBar2->AddPanel(50);
    StatusBar2->SetPanelText(2, kNoticeText);
    StatusBar2->setGeometry(1, 411, 620, 26);

    Label3 = Named(new QLabel(ClientArea), "Label3");
    Label3->setGeometry(469, 394, 145, 17);
    // Hidden anchor: FormCreate moves Shape1 to its y and Shape2 one pixel above it, which gives
    // 394 and 393, the same positions set below.
    Label3->hide();
}

void TForm1::CreateLightAndFrames()
{
    const TColor inactiveCaptionText = ToTColor(kInactiveCaptionTextColour);
    // Shape2 and Shape3 form the strip behind the change light; they overlap from x 23 to 27.
    Shape2 = Rectangle(ClientArea, "Shape2", inactiveCaptionText, inactiveCaptionText);
    Shape2->setGeometry(3, 393, 25, 21);
    Shape3 = Rectangle(ClientArea, "Shape3", inactiveCaptionText, inactiveCaptionText);
    Shape3->setGeometry(23, 393, 594, 21);

    // Made after Shape2 and Shape3, so the light is drawn on top of them. It starts green and
    // MarkModified turns it yellow; SetChangeLight shows or hides it together with Shape2 and
    // Shape3, which are hidden at start.
    Shape1 = Named(new TShape(ClientArea), "Shape1");
    Shape1->SetShape(TShapeType::Circle);
    Shape1->SetBrushColor(kLightGreen);
    Shape1->setGeometry(8, 394, 14, 18);
    Shape1->setToolTip("Green = data saved.  Yellow = data possibly NOT saved.");

    // Shape4, Shape6 and Shape7 are one-pixel lines. Shape4 lies between RichEdit1 (x 3 to 305)
    // and RichEdit2 (from 308), Shape6 is just above both boxes at y 293, and Shape7 is at y 385.
    // Shape5 fills the strip from y 384 to 392 above the light row. All four are hidden with the
    // table views.
    Shape4 = Rectangle(ClientArea, "Shape4", clBlack, clWhite);
    Shape4->setGeometry(306, 294, 1, 90);
    Shape5 = Rectangle(ClientArea, "Shape5", ToTColor(ButtonFace()), clWhite);
    Shape5->setGeometry(3, 384, 614, 9);
    Shape6 = Rectangle(ClientArea, "Shape6", clBlack, clWhite);
    Shape6->setGeometry(3, 293, 613, 1);
    Shape7 = Rectangle(ClientArea, "Shape7", clBlack, clWhite);
    Shape7->setGeometry(3, 385, 613, 1);
}

void TForm1::CreateToolBar()
{
    // Owned by the window, not the tool bar; it holds the 14 pictures that the buttons index by
    // image number.
    ImageList1 = Named(new TImageList(this), "ImageList1");
    for (int i = 0; i < 14; ++i) {
        // Each picture also drawn at twice the size, for screens at twice the scale.
        const QString name = QString(":/images/tool%1").arg(i, 2, 10, QChar('0'));
        QIcon picture(name + ".png");
        picture.addFile(name + "@2x.png");
        ImageList1->Add(picture);
    }

    ToolBar1 = Named(new QToolBar(ClientArea), "ToolBar1");
    ToolBar1->setGeometry(0, 0, 622, 34);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setContentsMargins(2, 2, 2, 2);
    // The selector names the object, so the style reaches ToolBar1 alone and not the buttons on
    // it.
    ToolBar1->setStyleSheet("QToolBar#ToolBar1 { border: none; border-left: 2px groove palette(mid); }");

    struct Button {
        QToolButton** field;
        const char* name;
        const char* hint;
        int image;
        bool enabled;
    };
    // The tool bar shows the buttons in this array's order, not by their numbers. The enabled
    // flags are the design's: FormCreate's EnableEditTools(false) then disables every button
    // except ToolButton1 and ToolButton9 until editing is enabled.
    const Button buttons[] = {
        {&ToolButton1, "ToolButton1", "Open a file", 0, true},
        {&ToolButton2, "ToolButton2", "Save to a new file", 1, true},
        {&ToolButton5, "ToolButton5", "Add a column", 4, true},
        {&ToolButton6, "ToolButton6", "Clear a column", 5, true},
        {&ToolButton7, "ToolButton7", "Add a new row", 6, true},
        {&ToolButton8, "ToolButton8", "Add a new row same as row before ...", 7, true},
        {&ToolButton4, "ToolButton4", "Add a new row same as selected row ...", 12, false},
        {&ToolButton3, "ToolButton3", "Search", 11, false},
        {&ToolButton10, "ToolButton10", "Fill an existing column with values", 13, false},
        {&ToolButton9, "ToolButton9", "Create a new project (\".csv \") ", 8, true},
    };
    for (const Button& b : buttons) {
        auto* button = Named(new QToolButton(ToolBar1), b.name);
        button->setToolTip(b.hint);
        button->setIcon(ImageList1->Get(b.image));
        // The picture's index is also kept on the button, as its ImageIndex property.
        button->setProperty("ImageIndex", b.image);
        button->setEnabled(b.enabled);
        button->setAutoRaise(true);
        // A click leaves the keyboard focus where it was, so the grid or the window goes on
        // receiving keys.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(23, 22);
        // Stored through the member pointer's address, so ToolButton1 to ToolButton10 are all set
        // once the loop ends.
        ToolBar1->addWidget(button);
        *b.field = button;
    }
}

void TForm1::CreateMenu()
{
    MainMenu1 = Named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);

    // Item positions matter here, since EnableMenus picks items by index and not by name.
    auto topLevel = [this](const char* caption, const char* name) {
        QMenu* menu = Named(MainMenu1->addMenu(QString::fromLatin1(caption)), name);
        return menu;
    };
    auto item = [](QMenu* menu, const char* caption, const char* name, bool enabled) {
        QAction* action = Named(menu->addAction(QString::fromLatin1(caption)), name);
        action->setEnabled(enabled);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name, bool enabled) {
        QAction* action = Named(menu->addSeparator(), name);
        action->setEnabled(enabled);
        return action;
    };

    // File keeps this order. EnableMenus leaves items 0, 1 and 4 (Open, New, Exit) and every item
    // of the fifth menu, About, as they are, and switches the rest.
    File1 = topLevel("&File", "File1");
    Open1 = item(File1, "&Open", "Open1", true);
    New1 = item(File1, "&New", "New1", true);
    Save1 = item(File1, "Save &As", "Save1", false);
    CloseCurrent1 = item(File1, "&Close Current", "CloseCurrent1", false);
    Exit1 = item(File1, "&Exit", "Exit1", true);

    Layout1 = topLevel("&Edit", "Layout1");
    AddColumn1 = item(Layout1, "&Add Column", "AddColumn1", false);
    ClearColumn1 = item(Layout1, "&Clear Column", "ClearColumn1", false);
    FillExistingColumnwithValues1 =
        item(Layout1, "&Fill Existing Column with Values", "FillExistingColumnwithValues1", false);
    // Separators also take an index, so N2 and N3 are among the Edit items that EnableMenus
    // switches.
    N2 = separator(Layout1, "N2", false);
    AddRowSameAsPrevious1 = item(Layout1, "Add Row &Same As Previous", "AddRowSameAsPrevious1", false);
    AddRowSameasSelected1 = item(Layout1, "A&dd Row Same as Selected", "AddRowSameasSelected1", false);
    AddRow1 = item(Layout1, "Add Blank &Row", "AddRow1", false);
    N3 = separator(Layout1, "N3", false);
    Search1 = item(Layout1, "&Search", "Search1", false);

    Format1 = topLevel("F&ormat", "Format1");
    Font1 = item(Format1, "Fo&nt", "Font1", false);

    Import1 = topLevel("&Import", "Import1");
    // Import has no items; EnableMenus changes only sub-items, so this top-level item stays
    // disabled.
    Import1->menuAction()->setEnabled(false);

    Help1 = topLevel("&About", "Help1");
    About1 = item(Help1, "&About Colvane", "About1", true);
    N1 = separator(Help1, "N1", true);
}

void TForm1::CreateFormDialogs()
{
    OpenDialog1 = Named(new TOpenDialog(this), "OpenDialog1");
    OpenDialog1->Options = TOpenDialog::ofHideReadOnly | TOpenDialog::ofFileMustExist
                           | TOpenDialog::ofEnableSizing;

    SaveDialog1 = Named(new QFileDialog(this), "SaveDialog1");
    // Qt's own dialog widget is used rather than the platform's, and the dialog itself asks
    // nothing when the chosen name already exists.
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);

    FontDialog1 = Named(new TFontDialog(this), "FontDialog1");
    FontDialog1->Options = TFontDialog::fdTrueTypeOnly | TFontDialog::fdEffects
                           | TFontDialog::fdNoOEMFonts | TFontDialog::fdLimitSize
                           | TFontDialog::fdApplyButton;
    FontDialog1->MinFontSize = 14;
    FontDialog1->MaxFontSize = 7;
    // The same font as the window's.
    FontDialog1->Font = FormFont("MS Sans Serif", 11, QFont::SansSerif);
}

void TForm1::ConnectHandlers()
{
    // The constructor runs this after CreateDesign; these pointers are read here, so every
    // component must already exist.
    const std::pair<QToolButton*, void (TForm1::*)()> buttons[] = {
        {ToolButton1, &TForm1::ToolButton1Click}, {ToolButton2, &TForm1::ToolButton2Click},
        {ToolButton3, &TForm1::ToolButton3Click}, {ToolButton4, &TForm1::ToolButton4Click},
        {ToolButton5, &TForm1::ToolButton5Click}, {ToolButton6, &TForm1::ToolButton6Click},
        {ToolButton7, &TForm1::ToolButton7Click}, {ToolButton8, &TForm1::ToolButton8Click},
        {ToolButton9, &TForm1::ToolButton9Click}, {ToolButton10, &TForm1::ToolButton10Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QToolButton::clicked, this, handler);

    const std::pair<QAction*, void (TForm1::*)()> items[] = {
        {Open1, &TForm1::Open1Click},
        {New1, &TForm1::New1Click},
        {Save1, &TForm1::Save1Click},
        {CloseCurrent1, &TForm1::CloseCurrent1Click},
        {Exit1, &TForm1::Exit1Click},
        {AddColumn1, &TForm1::AddColumn1Click},
        {ClearColumn1, &TForm1::ClearColumn1Click},
        {FillExistingColumnwithValues1, &TForm1::FillExistingColumnwithValues1Click},
        {AddRowSameAsPrevious1, &TForm1::AddRowSameAsPrevious1Click},
        {AddRowSameasSelected1, &TForm1::AddRowSameasSelected1Click},
        {AddRow1, &TForm1::AddRow1Click},
        {Search1, &TForm1::Search1Click},
        {Font1, &TForm1::Font1Click},
        {About1, &TForm1::About1Click},
    };
    for (const auto& [action, handler] : items)
        connect(action, &QAction::triggered, this, handler);

    // The cell's column and row are not passed on, because StringGrid1Click takes no arguments.
    connect(StringGrid1, &TStringGrid::currentCellSet, this, [this](int, int) { StringGrid1Click(); });
    connect(StringGrid1, &TStringGrid::keyDown, this, &TForm1::StringGrid1KeyDown);
    connect(StringGrid1, &TStringGrid::editTextRequested, this, &TForm1::StringGrid1GetEditText);
    connect(StringGrid1, &TStringGrid::editTextChanged, this, &TForm1::StringGrid1SetEditText);
    // The grid's cell painting goes through StringGrid1DrawCell, which receives the painter, the
    // cell and its rectangle.
    StringGrid1->SetDrawCellHook([this](QPainter& canvas, int col, int row, const QRect& rect) {
        StringGrid1DrawCell(canvas, col, row, rect);
    });
}
