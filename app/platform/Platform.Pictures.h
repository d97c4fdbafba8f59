#pragma once
// The named key pictures. A key asks for its picture by name; when the
// picture set has no image for a name the key shows KeyPictureCaption.

#include <QIcon>
#include <QString>
#include <QStringList>

// The picture of the given name, or a null icon when there is none.
QIcon KeyPicture(const QString& Name);
// A short text that stands for the picture on a key without an image.
QString KeyPictureCaption(const QString& Name);
// The logo pictures of the message boxes ("Info48", "Warning48", "Help48").
QIcon LogoPicture(const QString& Name);
// The names of the window's picture list, by index (72 pictures).
const QStringList& KeyPictureNames();
// The name at an index of that list; empty outside it.
QString KeyPictureName(int Index);
// The program's own icon (window and notification area).
QIcon AppIcon();
