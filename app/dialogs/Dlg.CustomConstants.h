#pragma once
// The custom constants dialog: a grid of names and values for the user's
// own constants. Done checks the names, writes the constants file whole
// and only then replaces the shared list; Cancel changes nothing.

#include <QStringList>

#include "Dlg.Base.h"

class QTableWidget;
class QTableWidgetItem;

class TCustomConstantsForm : public TToolDialog {
  Q_OBJECT
 public:
  TCustomConstantsForm(TGeneralDM& DM, QWidget* Parent = nullptr);

  QTableWidget* ValueList() const { return FValueList; }
  // The grid as list lines: name, "=" and the value as typed.
  QStringList Lines() const;
  void SetLines(const QStringList& Lines);

  void ClearBtnClick() override;
  void UpdateLayout() override;

 protected:
  // Done keeps the dialog open when the names are not usable or the file
  // cannot be written, so nothing typed is lost.
  void done(int Result) override;

 private:
  void CommitEdit();
  void NameChanged(QTableWidgetItem* Item);
  QStringList Names() const;
  int RowHeight() const;
  // Writes the grid to the file, then makes it the shared list; false
  // (after telling the user) when the names or the write failed.
  bool Save();

  QTableWidget* FValueList = nullptr;
  // The names as last accepted, to put back a refused rename.
  QStringList FNames;
  bool FFilling = false;
};

// Shows the dialog over the shared list; true when the user confirmed and
// the list and its file were replaced.
bool ShowCustomConstantsDialog(TGeneralDM& DM, QWidget* Parent);
