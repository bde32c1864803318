#ifndef TYPEELEMENT_H
#define TYPEELEMENT_H

#include <QString>

// One entry of the parameter editor's value-type chooser: its title only. The type it stands
// for is recognised by comparing titles.
class TypeElement
{
public:
    explicit TypeElement(const QString &n_title);

    QString getTitle() const;

private:
    QString m_title;
};

#endif // TYPEELEMENT_H
