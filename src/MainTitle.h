#ifndef MAINTITLE_H
#define MAINTITLE_H

#include <QString>

// The application's version text; the title shows it cut to its first two parts.
extern const char LUNOR_VERSION_TEXT[];

// The product's title in the current language, with the short version after it when asked.
QString getMainTitle(bool n_withVersion);

#endif // MAINTITLE_H
