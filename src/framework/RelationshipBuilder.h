#ifndef RELATIONSHIPBUILDER_H
#define RELATIONSHIPBUILDER_H

#include "IDEBuilder.h"

#include <QPointer>
#include <QString>
#include <QVBoxLayout>

#include <memory>

class wContainerRelationshipArea;

// Makes the relation tree's area: its tab widget with the tree as the one page.
class RelationshipBuilder : public IDEBuilder
{
public:
    RelationshipBuilder();
    ~RelationshipBuilder() override;

    void build(QWidget *n_parent) override;
    QLayout *getResultBuild() override;
    void clear() override;
    void retranslate() override;

private:
    void CreateWidget(QWidget *n_parent);

    static const int m_titleOffset = 7;
    std::unique_ptr<QVBoxLayout> m_layout;
    QString m_title;
    QPointer<wContainerRelationshipArea> m_relationshipArea;
};

#endif // RELATIONSHIPBUILDER_H
