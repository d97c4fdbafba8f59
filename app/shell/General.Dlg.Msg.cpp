/*
 * Builds the program's modal message boxes from one base dialog: a header panel with a picture and
 * a bold title, a word-wrapped rich-text body, and a right-aligned button row that subclasses
 * extend through AddButton. Fonts come from the user's preferred font and size, raised by a few
 * points for the header and body. Each free function builds a box on the stack, runs it with
 * exec() and lets it go when exec() returns. The base owns a TAppMessageHookPause for as long as
 * the box exists.
 */
#include "General.Dlg.Msg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "General.AppMessage.h"
#include "General.Preferences.h"
#include "Platform.Pictures.h"

namespace {
constexpr int PictureSize = 32;

QFont FontAt(int ExtraPoints, bool Bold) {
  QFont Font(Preferences().Font);
  // qMax keeps the size at least 1 point; for example, a preference size of 0 with no extra points
  // still gives a valid font.
  Font.setPointSize(qMax(1, Preferences().FontSize + ExtraPoints));
  Font.setBold(Bold);
  return Font;
}
}  // namespace

QString ApplicationTitle() {
  return QCoreApplication::applicationName();
}

QString MsgBodyMarkup(const QString& Text) {
  // Text goes in as it is, so markup in it such as <b> or <br> is rendered.
  return QStringLiteral("<P align=\"center\">") + Text + QStringLiteral("</P>");
}

TMsgFormBase::TMsgFormBase(const QString& Caption, const QString& PictureName,
                           const QString& Header, const QString& Text, QWidget* Parent)
    : QDialog(Parent ? Parent : QApplication::activeWindow(),
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::Tool),
      FHookPause(std::make_unique<TAppMessageHookPause>()) {
  setObjectName(QStringLiteral("MsgForm"));
  setWindowTitle(Caption);
  setFont(FontAt(0, false));
  // Tooltips show even in an inactive box only when the hint preference is non-zero.
  setAttribute(Qt::WA_AlwaysShowToolTips, Preferences().HintState != 0);
  setMinimumSize(453, 185);

  auto* Header_ = new QFrame(this);
  Header_->setObjectName(QStringLiteral("HeaderPnl"));
  Header_->setFrameShape(QFrame::StyledPanel);
  // Fits the picture plus the 4 + 4 layout margins and some room: 32 + 8 + 14 = 54 pixels.
  Header_->setFixedHeight(PictureSize + 8 + 14);
  FMsgImage = new QLabel(Header_);
  FMsgImage->setObjectName(QStringLiteral("MsgImage"));
  FMsgImage->setFixedSize(PictureSize, PictureSize);
  FMsgImage->setPixmap(LogoPicture(PictureName).pixmap(PictureSize, PictureSize));
  FHeaderLbl = new QLabel(Header, Header_);
  FHeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
  // The header is plain text, so a '<' in it is never read as markup, unlike in the body.
  FHeaderLbl->setTextFormat(Qt::PlainText);
  FHeaderLbl->setFont(FontAt(4, true));
  auto* HeaderLayout = new QHBoxLayout(Header_);
  HeaderLayout->setContentsMargins(8, 4, 8, 4);
  HeaderLayout->setSpacing(8);
  HeaderLayout->addWidget(FMsgImage);
  HeaderLayout->addWidget(FHeaderLbl, 1);

  FBodyLbl = new QLabel(MsgBodyMarkup(Text), this);
  FBodyLbl->setObjectName(QStringLiteral("BodyLbl"));
  FBodyLbl->setTextFormat(Qt::RichText);
  FBodyLbl->setWordWrap(true);
  FBodyLbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  FBodyLbl->setContentsMargins(5, 5, 5, 5);
  FBodyLbl->setFont(FontAt(2, false));
  FBodyLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);

  FButtonRow = new QWidget(this);
  auto* ButtonLayout = new QHBoxLayout(FButtonRow);
  ButtonLayout->setContentsMargins(0, 0, 0, 0);
  ButtonLayout->addStretch(1);
  FOkBtn = new QPushButton(QStringLiteral("Ok"), FButtonRow);
  FOkBtn->setObjectName(QStringLiteral("OkBtn"));
  // Enter accepts the box through this default button.
  FOkBtn->setDefault(true);
  FOkBtn->setAutoDefault(true);
  connect(FOkBtn, &QPushButton::clicked, this, &QDialog::accept);
  ButtonLayout->addWidget(FOkBtn);

  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 8);
  Layout->addWidget(Header_);
  Layout->addWidget(FBodyLbl, 1);
  auto* RowHolder = new QHBoxLayout;
  RowHolder->setContentsMargins(8, 0, 8, 0);
  RowHolder->addWidget(FButtonRow);
  Layout->addLayout(RowHolder);
}

TMsgFormBase::~TMsgFormBase() = default;

void TMsgFormBase::AddButton(QPushButton* Button) {
  Button->setParent(FButtonRow);
  // The cast relies on the row's layout being the QHBoxLayout made in the constructor; added
  // buttons land to the right of Ok.
  static_cast<QHBoxLayout*>(FButtonRow->layout())->addWidget(Button);
}

TMsgForm::TMsgForm(TKind Kind, const QString& Header, const QString& Text, QWidget* Parent)
    : TMsgFormBase(ApplicationTitle() + (Kind == TKind::Warning ? QStringLiteral("- Warning")
                                                                : QStringLiteral("- Information")),
                   Kind == TKind::Warning ? QStringLiteral("Warning48") : QStringLiteral("Info48"),
                   Header, Text, Parent) {}

namespace {
void ShowMsg(TMsgForm::TKind Kind, const QString& Header, const QString& Text) {
  TMsgForm Form(Kind, Header, Text);
  Form.exec();
}
}  // namespace

void InfoMsg(const QString& Text) {
  ShowMsg(TMsgForm::TKind::Information, QStringLiteral("Information"), Text);
}

void InfoMsgHeader(const QString& Header, const QString& Text) {
  ShowMsg(TMsgForm::TKind::Information, Header, Text);
}

void WarningMsgHeader(const QString& Header, const QString& Text) {
  ShowMsg(TMsgForm::TKind::Warning, Header, Text);
}
