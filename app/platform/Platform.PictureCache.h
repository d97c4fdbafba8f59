#pragma once
// Drawn key pictures kept in the user's cache folder, so that a start after
// the first reads each picture as it was drawn instead of drawing its SVG
// again (which loads the SVG library's code and the fonts of the captions).
// A picture is found by its SVG text, its size in device pixels, its mode
// and the program's and Qt's versions, so a changed picture, size or
// drawing code is drawn anew. Anything wrong with a kept file (missing,
// unreadable, the wrong size) just means drawing it again.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>

// The name a picture's SVG text is kept under (a digest of the text); made
// once per picture, not at every paint.
QByteArray PictureKey(const QByteArray& Svg);
// The kept picture, or a null image.
QImage CachedPicture(const QByteArray& Key, const QSize& Size, QIcon::Mode Mode);
// Keeps a drawn picture. The file is written once the event loop is free
// again, so the first paint does not wait for it; failures are ignored.
void StorePicture(const QByteArray& Key, const QSize& Size, QIcon::Mode Mode, const QImage& Image);
// Writes what is waiting now (the tests; the event loop does it otherwise).
void FlushPictureCache();
