/*
 * Builds and runs the modal About box. The constructor installs the default folder opener and
 * calls FormCreate, which builds a header panel (icon and title) and a body panel (five selectable
 * labels and two buttons). FormCreate then applies fonts and hints from the preferences and places
 * every control by hand with fixed pixel offsets. The window size is measured from that placed
 * content, so UpdateLayout must run after UpdatePreferences has set the fonts. Enter and Esc close
 * the box from any focus, and the folder button checks that the data folder exists before handing
 * it to OpenFolder.
 */
#include "Dlg.About.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "General.AppMessage.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"
#include "General.Preferences.h"
#include "Platform.Hints.h"
#include "Platform.Pictures.h"

QString AppVersionText() {
  return QStringLiteral("Abacant v10.2");
}

QString AppReleaseDateText() {
  return QStringLiteral("12 December 2026");
}

QString AppCopyrightText() {
  return QStringLiteral("Copyright \u00A9 2026 The Abacant authors. All rights reserved.");
}

namespace {

// Side in pixels of the square icon, used both for the pixmap and for the label that holds it.
constexpr int PictureSize = 48;

// The size is floored at 1 so a small or negative result still gives a valid point size; a
// preference size of 0 with ExtraPoints 0 gives 1.
QFont FontAt(int ExtraPoints) {
  QFont Font(Preferences().Font);
  Font.setPointSize(qMax(1, Preferences().FontSize + ExtraPoints));
  return Font;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutForm"));
  // OpenFolder is a public std::function, so it can be replaced before the button is clicked; the
  // default turns the path into a file URL and returns whether the desktop accepted it.
  OpenFolder = [](const QString& Folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Folder));
  };
  FormCreate();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FormCreate() {
  FHookPause = std::make_unique<TAppMessageHookPause>();

  FHeaderPanel = new QFrame(this);
  FHeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
  FHeaderPanel->setFrameShape(QFrame::StyledPanel);
  FMsgImage = new QLabel(FHeaderPanel);
  FMsgImage->setObjectName(QStringLiteral("MsgImage"));
  FMsgImage->setPixmap(AppIcon().pixmap(PictureSize, PictureSize));
  FMsgImage->setGeometry(8, 4, PictureSize, PictureSize);
  FHeaderLbl = new QLabel(QStringLiteral("About"), FHeaderPanel);
  FHeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));

  FBodyPanel = new QFrame(this);
  FBodyPanel->setObjectName(QStringLiteral("BodyPanel"));
  // Plain text shows paths containing < or & literally, and mouse selection lets the user copy a
  // folder path.
  const auto NewLabel = [this](const char* Name, const QString& Text) {
    auto* Label = new QLabel(Text, FBodyPanel);
    Label->setObjectName(QString::fromLatin1(Name));
    Label->setTextFormat(Qt::PlainText);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return Label;
  };
  const TGeneralData& Data = GeneralData();
  FAppDataLbl = NewLabel("AppDataLbl", AppVersionText());
  FReleaseLbl = NewLabel("ReleaseLbl", QStringLiteral("Release Date: ") + AppReleaseDateText());
  FCopyrightLbl = NewLabel("CopyrightLbl", AppCopyrightText());
  FExeLbl = NewLabel(
      "ExeLbl", QStringLiteral("Executable Folder: ") + QDir::toNativeSeparators(Data.AppFolder));
  FDataLbl = NewLabel("DataLbl", QStringLiteral("Application Data Folder: ") +
                                     QDir::toNativeSeparators(Data.DataFolder));
  FGotoBtn = new QPushButton(QStringLiteral("Open Application Data Folder"), FBodyPanel);
  FGotoBtn->setObjectName(QStringLiteral("GotoBtn"));
  // Without this, the folder button would become the default while it has focus and take Enter
  // from Ok.
  FGotoBtn->setAutoDefault(false);
  connect(FGotoBtn, &QPushButton::clicked, this, [this] { GotoBtnClick(); });
  FOkBtn = new QPushButton(QStringLiteral("Ok"), FBodyPanel);
  FOkBtn->setObjectName(QStringLiteral("OkBtn"));
  FOkBtn->setDefault(true);
  connect(FOkBtn, &QPushButton::clicked, this, &QDialog::accept);

  // Fonts first, because UpdateLayout measures each control with adjustSize; focus goes to Ok
  // last, once everything is in place.
  UpdatePreferences();
  UpdateLayout();
  FOkBtn->setFocus();
}

void TAboutForm::UpdatePreferences() {
  // An empty hint is passed when hints are off, which clears the button's tooltip.
  ApplyHint(FGotoBtn, Preferences().HintState != 0
                          ? QStringLiteral("Open the Application Data Directory in Explorer.")
                          : QString());
  setFont(FontAt(0));
  // The header is 8 points above the base size and bold, and the body labels are 1 point above it.
  QFont Header = FontAt(8);
  Header.setBold(true);
  FHeaderLbl->setFont(Header);
  for (QLabel* Label : {FAppDataLbl, FReleaseLbl, FCopyrightLbl, FExeLbl, FDataLbl})
    Label->setFont(FontAt(1));
}

void TAboutForm::UpdateLayout() {
  FHeaderLbl->adjustSize();
  // The icon sits at x 8 and is 48 wide, so its right() is 55 and the header label starts at x 68.
  FHeaderLbl->move(FMsgImage->geometry().right() + 1 + 12, 8);
  // The header band ends 4 px below whichever is lower, icon or title; the icon alone gives 4 + 48
  // = 52, plus 4, for 56.
  const int HeaderHeight =
      qMax(FMsgImage->geometry().bottom() + 1 + 4, FHeaderLbl->geometry().bottom() + 1 + 4);

  int Top = 8;
  // The labels are stacked from y 8 with 4 px between them, and Top ends 4 px below the last one.
  for (QLabel* Label : {FAppDataLbl, FReleaseLbl, FCopyrightLbl, FExeLbl, FDataLbl}) {
    Label->adjustSize();
    Label->move(8, Top);
    Top = Label->geometry().bottom() + 1 + 4;
  }
  FGotoBtn->adjustSize();
  FOkBtn->adjustSize();
  const int ButtonTop = Top + 8;
  FGotoBtn->move(8, ButtonTop);
  // The width is the widest of the two buttons side by side with an 8 px gap, the three long
  // labels and the header's right end, plus 24 px of margin.
  const int Width =
      std::max({FGotoBtn->width() + FOkBtn->width() + 8, FExeLbl->width(), FDataLbl->width(),
                FCopyrightLbl->width(), FHeaderLbl->x() + FHeaderLbl->width()}) +
      24;
  // Ok is right-aligned 12 px from the edge on the same row as the folder button at x 8.
  FOkBtn->move(Width - 12 - FOkBtn->width(), ButtonTop);
  const int BodyHeight = ButtonTop + qMax(FGotoBtn->height(), FOkBtn->height()) + 12;

  FHeaderPanel->setGeometry(0, 0, Width, HeaderHeight);
  FBodyPanel->setGeometry(0, HeaderHeight, Width, BodyHeight);
  // The fixed size keeps the box at exactly the computed layout; the user cannot resize it.
  setFixedSize(Width, HeaderHeight + BodyHeight);
}

void TAboutForm::keyPressEvent(QKeyEvent* Event) {
  // Enter and Esc close the box whichever button has the focus.
  switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      accept();
      return;
    case Qt::Key_Escape:
      reject();
      return;
    default:
      QDialog::keyPressEvent(Event);
  }
}

void TAboutForm::GotoBtnClick() {
  const QString Folder = GeneralData().DataFolder;
  // The path is HTML-escaped because the warning text uses <br> markup.
  const QString Shown = QDir::toNativeSeparators(Folder).toHtmlEscaped();
  if (!QFileInfo(Folder).isDir()) {
    WarningMsgHeader(QStringLiteral("Folder not found"),
                     QStringLiteral("The application data folder does not exist:<br>") + Shown);
    return;
  }
  if (!OpenFolder(Folder))
    WarningMsgHeader(
        QStringLiteral("No file manager"),
        QStringLiteral("No file manager could be started to show the folder<br>") + Shown);
}

// The form lives on the stack: exec blocks until it closes, and it is destroyed when this returns.
void ShowAbout(QWidget* Parent) {
  TAboutForm Form(Parent);
  Form.setWindowTitle(ApplicationTitle());
  Form.exec();
}
