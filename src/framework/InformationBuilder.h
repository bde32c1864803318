#ifndef INFORMATIONBUILDER_H
#define INFORMATIONBUILDER_H

#include "IDEBuilder.h"

#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

#include <memory>

class wConsoleArea;
class wErrorArea;

// Makes the information area: its tab widget with the error list as page 0 and the
// console as page 1. Its wrappers come in that order too.
class InformationBuilder : public IDEBuilder
{
public:
    InformationBuilder();
    ~InformationBuilder() override;

    void build(QWidget *n_parent) override;
    QLayout *getResultBuild() override;
    void retranslate() override;

private:
    void CreateWidgets(QWidget *n_parent);
    void gatherTabNames();

    std::unique_ptr<QVBoxLayout> m_layout;
    const int m_errorTitleOffset = 80;
    const int m_consoleTitleOffset = 90;
    QPointer<wErrorArea> m_errorArea;
    QPointer<wConsoleArea> m_consoleArea;
    QStringList m_tabNames;
};

#endif // INFORMATIONBUILDER_H
