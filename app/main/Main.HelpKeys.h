#pragma once
// The help's table of keyboard shortcuts, made from the calculator's key
// table so that the help always names the keys the program really has.

#include <QString>

// One HTML table: each key that the keyboard can press, its keys and what it
// does (from the key's hint).
QString KeyboardShortcutsHtml();
