#ifndef WCONSOLEAREA_H
#define WCONSOLEAREA_H

#include <QIcon>
#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QToolBar;

namespace Ui {
class wConsoleArea;
}

// The console page of the information area: read-only text to which a model test writes
// its result lines, with a tool bar holding one clear action.
class wConsoleArea : public QWidget
{
    Q_OBJECT

public:
    explicit wConsoleArea(QWidget *parent = nullptr);
    ~wConsoleArea() override;

    // Appends each line as a paragraph of its own, as plain text, and scrolls to the end.
    void setInformation(QStringList n_lines);
    void clear();
    void retranslateUI();
    void setTitle(const QString &n_title);
    void setIcon(const QIcon &n_icon);

private slots:
    void clearConsole();

private:
    std::unique_ptr<Ui::wConsoleArea> ui;
    QAction *m_clearAction = nullptr;
    const int m_clearTextOffset = 20;
    QToolBar *m_toolBar = nullptr;
};

#endif // WCONSOLEAREA_H
