/*
 * Wraps a tray icon that exists only while active. The hint and menu are kept in the
 * implementation, so they outlive the icon. SetActive applies them again each time it builds a new
 * icon.
 */
#include "Platform.Tray.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

#include "Platform.Pictures.h"

struct TTrayIcon::TImpl {
  std::unique_ptr<QSystemTrayIcon> Icon;
  QString Hint;
  // Kept so that an icon built later by SetActive gets the same menu.
  QMenu* Menu = nullptr;
};

TTrayIcon::TTrayIcon() : FImpl(std::make_unique<TImpl>()) {}

TTrayIcon::~TTrayIcon() = default;

bool TTrayIcon::Available() {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::SetActive(bool Value) {
  // A repeated value does nothing, so an active icon is not rebuilt and its connection is not
  // doubled.
  if (Value == Active()) return;
  if (!Value) {
    // Destroying the icon takes it off the tray and ends its connection.
    FImpl->Icon.reset();
    return;
  }
  if (!Available()) return;
  FImpl->Icon = std::make_unique<QSystemTrayIcon>();
  QIcon Picture = AppIcon();
  // Falls back to the application's window icon when no picture is found.
  if (Picture.isNull()) Picture = QApplication::windowIcon();
  FImpl->Icon->setIcon(Picture);
  FImpl->Icon->setToolTip(FImpl->Hint);
  if (FImpl->Menu) FImpl->Icon->setContextMenu(FImpl->Menu);
  QObject::connect(FImpl->Icon.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason Reason) {
                     // Only a double click restores; a single click or a context request does
                     // nothing here.
                     if (Reason == QSystemTrayIcon::DoubleClick && OnRestore) OnRestore();
                   });
  FImpl->Icon->show();
}

bool TTrayIcon::Active() const {
  return FImpl->Icon != nullptr;
}

bool TTrayIcon::CanHideProgram() const {
  return Active() && Available();
}

void TTrayIcon::SetHint(const QString& Hint) {
  FImpl->Hint = Hint;
  if (FImpl->Icon) FImpl->Icon->setToolTip(Hint);
}

void TTrayIcon::SetMenu(QMenu* Menu) {
  FImpl->Menu = Menu;
  if (FImpl->Icon) FImpl->Icon->setContextMenu(Menu);
}
