#pragma once
// The program's help window: the help pages shown in a text browser, with
// Contents, Back and Forward.

#include <QUrl>
#include <QWidget>

class QTextBrowser;

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* Parent = nullptr);

  void ShowPage(const QUrl& Page);
  // A plain text file, shown as it is (no markup read into it).
  void ShowTextFile(const QString& FilePath);
  QUrl CurrentPage() const;
  // The browser, for the tests.
  QTextBrowser* Browser() const { return FBrowser; }

 private:
  QTextBrowser* FBrowser;  // owned by the window
  bool FShowingFile = false;
};
