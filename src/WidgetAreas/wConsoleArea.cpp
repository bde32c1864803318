#include "wConsoleArea.h"
#include "ui_wConsoleArea.h"

#include "Entities/Language/InterfaceLanguage.h"

#include <QAction>
#include <QTextCursor>
#include <QToolBar>

namespace {

QString errorAreaText(int n_offset)
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getErrorAreaBeginKey() + n_offset);
}

} // namespace

wConsoleArea::wConsoleArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wConsoleArea)
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/prog/Images/24x24/console.png")));

    m_toolBar = new QToolBar(QStringLiteral("ErrorBar"), this);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    m_clearAction = new QAction(QIcon(QStringLiteral(":/prog/Images/24x24/clear.png")),
        errorAreaText(m_clearTextOffset), this);
    m_clearAction->setObjectName(QStringLiteral("aClearConsole"));
    connect(m_clearAction, &QAction::triggered, this, &wConsoleArea::clearConsole);
    m_toolBar->addAction(m_clearAction);
    ui->verticalLayout->insertWidget(0, m_toolBar);
}

wConsoleArea::~wConsoleArea() = default;

void wConsoleArea::setInformation(QStringList n_lines)
{
    QTextCursor cursor(ui->teConsole->document());
    cursor.movePosition(QTextCursor::End);
    // All lines go in as one edit: the text is laid out and the view updated once, after the
    // last line, instead of after every paragraph of a run's long result.
    cursor.beginEditBlock();
    // The first line of an empty console takes the paragraph that is already there.
    bool startNewParagraph = !ui->teConsole->document()->isEmpty();
    for (const QString &line : qAsConst(n_lines)) {
        if (startNewParagraph)
            cursor.insertBlock();
        cursor.insertText(line);
        startNewParagraph = true;
    }
    cursor.endEditBlock();
    ui->teConsole->moveCursor(QTextCursor::End);
    ui->teConsole->ensureCursorVisible();
}

void wConsoleArea::clear()
{
    clearConsole();
}

void wConsoleArea::clearConsole()
{
    ui->teConsole->clear();
}

void wConsoleArea::retranslateUI()
{
    ui->retranslateUi(this);
    const QString clearText = errorAreaText(m_clearTextOffset);
    m_clearAction->setText(clearText);
    m_clearAction->setToolTip(clearText);
}

void wConsoleArea::setTitle(const QString &n_title)
{
    setWindowTitle(n_title);
}

void wConsoleArea::setIcon(const QIcon &n_icon)
{
    setWindowIcon(n_icon);
}
