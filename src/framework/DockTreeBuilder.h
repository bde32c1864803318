#ifndef DOCKTREEBUILDER_H
#define DOCKTREEBUILDER_H

#include "Entities/Language/InterfaceLanguage.h"
#include "FreeWindow.h"
#include "IDEBuilder.h"
#include "WidgetWrapper.h"

#include <QPointer>
#include <QString>
#include <QVBoxLayout>

#include <memory>

// Makes a dock area that holds one tree: its tab widget with the tree as the one page, and the
// free window that moves the tree out and back. The title is read when the builder is made.
template <class Tree> class DockTreeBuilder : public IDEBuilder
{
public:
    DockTreeBuilder(TypeWorkWindow n_typeWorkWindow, int n_titleKey)
        : m_typeWorkWindow(n_typeWorkWindow)
        , m_titleKey(n_titleKey)
        , m_layout(new QVBoxLayout)
        , m_title(InterfaceLanguage::Instance()->getTextById(n_titleKey))
    {
    }

    void build(QWidget *n_parent) override
    {
        setTabWidget(new QTabWidget(n_parent));
        CreateWidget(n_parent);
        m_layout->addWidget(getTabWidget());
    }

    QLayout *getResultBuild() override { return m_layout.get(); }

    void clear() override
    {
        if (m_tree)
            m_tree->clear();
    }

    // Only a tree that stands in its tab is retitled.
    void retranslate() override
    {
        QTabWidget *tabWidget = getTabWidget();
        if (tabWidget && tabWidget->count() > 0)
            tabWidget->setTabText(0, InterfaceLanguage::Instance()->getTextById(m_titleKey));
    }

private:
    void CreateWidget(QWidget *n_parent)
    {
        m_tree = new Tree(n_parent);
        m_tree->setTitle(m_title);
        m_tree->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
        auto *wrapper = new WidgetWrapper(m_typeWorkWindow, m_tree, m_title);
        addWidgetWrapper(wrapper);
        setFreeWindow(new FreeWindow(wrapper, *getTabWidget()));
    }

    const TypeWorkWindow m_typeWorkWindow;
    const int m_titleKey;
    std::unique_ptr<QVBoxLayout> m_layout;
    QString m_title;
    QPointer<Tree> m_tree;
};

#endif // DOCKTREEBUILDER_H
