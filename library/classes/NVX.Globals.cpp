/*
 * Defines the shared starting language, set to elEnglishInt.
 */
#include "NVX.Globals.h"

TNVXLanguage NVXDefaultLanguage = elEnglishInt;
