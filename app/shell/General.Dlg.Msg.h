#pragma once
// The program's own message boxes: a header line with a picture, a centred
// body text with simple markup ("<b>", "<br>", "<em>") and the buttons.
// While a box is open the application's key hook is suspended.

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class TAppMessageHookPause;

// What both boxes share.
class TMsgFormBase : public QDialog {
  Q_OBJECT
 public:
  TMsgFormBase(const QString& Caption, const QString& PictureName, const QString& Header,
               const QString& Text, QWidget* Parent);
  ~TMsgFormBase() override;

  QLabel* HeaderLbl() const { return FHeaderLbl; }
  QLabel* BodyLbl() const { return FBodyLbl; }
  QPushButton* OkBtn() const { return FOkBtn; }

 protected:
  void AddButton(QPushButton* Button);

 private:
  std::unique_ptr<TAppMessageHookPause> FHookPause;
  QLabel* FMsgImage;
  QLabel* FHeaderLbl;
  QLabel* FBodyLbl;
  QWidget* FButtonRow;
  QPushButton* FOkBtn;
};

// Information or warning box with one "Ok" button.
class TMsgForm : public TMsgFormBase {
  Q_OBJECT
 public:
  enum class TKind { Information, Warning };
  TMsgForm(TKind Kind, const QString& Header, const QString& Text, QWidget* Parent = nullptr);
};

void InfoMsg(const QString& Text);
void InfoMsgHeader(const QString& Header, const QString& Text);
void WarningMsgHeader(const QString& Header, const QString& Text);

// The body markup of a box: Text as one centred paragraph.
QString MsgBodyMarkup(const QString& Text);
// The application title that starts every box caption.
QString ApplicationTitle();
