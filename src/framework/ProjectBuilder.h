#ifndef PROJECTBUILDER_H
#define PROJECTBUILDER_H

#include "IDEBuilder.h"

#include <QPointer>
#include <QString>
#include <QVBoxLayout>

#include <memory>

class wContainerProjectArea;

// Makes the project tree's area: its tab widget with the tree as the one page.
class ProjectBuilder : public IDEBuilder
{
public:
    ProjectBuilder();
    ~ProjectBuilder() override;

    void build(QWidget *n_parent) override;
    QLayout *getResultBuild() override;
    void clear() override;
    void retranslate() override;

private:
    void CreateWidget(QWidget *n_parent);

    static const int m_titleOffset = 110;
    std::unique_ptr<QVBoxLayout> m_layout;
    QString m_title;
    QPointer<wContainerProjectArea> m_projectArea;
};

#endif // PROJECTBUILDER_H
