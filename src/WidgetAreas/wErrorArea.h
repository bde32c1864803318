#ifndef WERRORAREA_H
#define WERRORAREA_H

#include <QWidget>

#include <memory>

class MessageItem;
class QAction;
class QToolBar;

namespace Ui {
class wErrorArea;
}

// The error list page of the information area: one row per error, warning or information
// message, in the order of arrival, with a tool bar holding one clear action.
class wErrorArea : public QWidget
{
    Q_OBJECT

public:
    explicit wErrorArea(QWidget *parent = nullptr);
    ~wErrorArea() override;

    // Appends a row for the message; the record stays its sender's.
    void addError(MessageItem *n_message);
    // Whether some cell, hidden ones included, contains "error" in any letter case.
    bool isErrorChecked() const;
    void clear();
    void retranslateUI();
    void setTitle(const QString &n_title);

private slots:
    void clearErrorGrid();

private:
    QToolBar *m_toolBar = nullptr;
    std::unique_ptr<Ui::wErrorArea> ui;
    QAction *m_clearAction = nullptr;
    int m_headingOffset = 0;
    int m_clearTextOffset = 0;
};

#endif // WERRORAREA_H
