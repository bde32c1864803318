#ifndef DEFAULTLOCALE_H
#define DEFAULTLOCALE_H

#include <QLocale>

// Makes a locale the default for as long as it lives, as a system's locale does for the program;
// the default before comes back after. Widgets that follow the locale take it when they are made.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &n_locale) { QLocale::setDefault(n_locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }

    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;

    static QLocale russian() { return QLocale(QLocale::Russian, QLocale::Russia); }

private:
    const QLocale m_before;
};

#endif // DEFAULTLOCALE_H
