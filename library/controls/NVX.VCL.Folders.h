#pragma once
// The user's and the system's folders, and the logged-on user's name, as the
// library's stores and the application need them. Folders are returned
// without a trailing separator; a folder that cannot be obtained is empty.

#include <QString>

// Folder of the running executable (never empty: falls back to the current
// folder).
QString NVXAppFolder();
// The per-user configuration folder: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config.
QString NVXConfigFolder();
// The system-wide configuration folder: the first entry of
// $XDG_CONFIG_DIRS, else /etc/xdg.
QString NVXSystemConfigFolder();
// The XDG user folders.
QString NVXDocumentsFolder();
QString NVXPicturesFolder();
QString NVXMusicFolder();
QString NVXVideosFolder();
// The system's temporary folder, with links resolved.
QString NVXTempFolder();
// The account's login name; empty when it cannot be had.
QString NVXLoginName();
