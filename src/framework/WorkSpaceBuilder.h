#ifndef WORKSPACEBUILDER_H
#define WORKSPACEBUILDER_H

#include "IDEBuilder.h"

#include <QObject>
#include <QVBoxLayout>

#include <memory>

// Makes the central tab widget of editor tabs: closable, movable, with scroll buttons. The
// workspace colleague fills it; closing a tab destroys its editor at once.
class WorkSpaceBuilder : public QObject, public IDEBuilder
{
    Q_OBJECT

public:
    explicit WorkSpaceBuilder(QObject *n_parent = nullptr);
    ~WorkSpaceBuilder() override;

    void build(QWidget *n_parent) override;
    QLayout *getResultBuild() override;
    // A free window over the editor tab widget; it manages no area.
    FreeWindow *getFreeWindow() override;
    // Closes every editor tab and destroys its editor.
    void clear() override;
    void retranslate() override;
    QWidget *getCurrentWidgetWrapper();

signals:
    void changeCurrentIndex(int n_index);

private slots:
    void closeTab(int n_index);
    void moveCurrentTab(int n_index);
    void closeTab(bool);

private:
    std::unique_ptr<QVBoxLayout> m_layout;
};

#endif // WORKSPACEBUILDER_H
