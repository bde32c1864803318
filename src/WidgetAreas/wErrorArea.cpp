/*
 * Keeps messages as rows of a table with a text, a uid and a kind column, and empties it from the
 * tool bar or on a caller's request. Just the text column is visible; the hidden kind word makes a
 * row's severity searchable, which its icon could not. Texts are looked up by an offset from a
 * begin key of the interface language, so a language change only needs the lookups repeated.
 */
#include "wErrorArea.h"
#include "ui_wErrorArea.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "PrimitiveWidgets/IconCache.h"
#include "framework/MessageItem.h"

#include <QAction>
#include <QHeaderView>
#include <QToolBar>

namespace {

// COLUMN_COUNT follows the last real column and so equals their number, 3; a new column belongs
// before it.
enum Column { COLUMN_TEXT = 0, COLUMN_UID = 1, COLUMN_KIND = 2, COLUMN_COUNT = 3 };

QString errorWordingText(int n_offset)
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getErrorBeginKey() + n_offset);
}

QString errorAreaText(int n_offset)
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getErrorAreaBeginKey() + n_offset);
}

} // namespace

wErrorArea::wErrorArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wErrorArea)
{
    ui->setupUi(this);
    // The offsets are set before the clear action and the heading are built, because both lookups
    // below add them to a begin key.
    m_headingOffset = 10;
    m_clearTextOffset = 20;
    setWindowIcon(IconCache::icon(QStringLiteral(":/prog/Images/24x24/error.png")));

    m_toolBar = new QToolBar(QStringLiteral("ErrorBar"), this);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_clearAction = new QAction(IconCache::icon(QStringLiteral(":/prog/Images/24x24/clear.png")),
        errorWordingText(m_clearTextOffset), this);
    m_clearAction->setObjectName(QStringLiteral("aClearErrors"));
    connect(m_clearAction, &QAction::triggered, this, &wErrorArea::clearErrorGrid);
    m_toolBar->addAction(m_clearAction);
    ui->verticalLayout->insertWidget(0, m_toolBar);

    // The columns have to exist before they can be hidden or labelled.
    ui->twErorr->setColumnCount(COLUMN_COUNT);
    ui->twErorr->hideColumn(COLUMN_KIND);
    // Two labels for three columns: the kind column gets none, as it is hidden.
    ui->twErorr->setHorizontalHeaderLabels(
        { errorWordingText(m_headingOffset), QCoreApplication::translate("QObject", "id") });
    ui->twErorr->hideColumn(COLUMN_UID);
    ui->twErorr->horizontalHeader()->setSectionResizeMode(COLUMN_TEXT, QHeaderView::Stretch);
    ui->twErorr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

wErrorArea::~wErrorArea() = default;

void wErrorArea::addError(MessageItem *n_message)
{
    // A debug build stops here on null; where assertions are compiled out, the check below drops
    // the call.
    Q_ASSERT(n_message);
    if (!n_message)
        return;

    QString iconPath;
    QString kindWord;
    switch (n_message->getMessageType()) {
    case MESSAGE_ERROR:
        iconPath = QStringLiteral(":/prog/Images/16x16/error message.png");
        kindWord = QStringLiteral("error");
        break;
    case MESSAGE_WARNING:
        iconPath = QStringLiteral(":/prog/Images/16x16/warning message.png");
        kindWord = QStringLiteral("warning");
        break;
    default:
        // A kind that no sender should use is listed as information rather than lost.
        iconPath = QStringLiteral(":/prog/Images/16x16/information message.png");
        kindWord = QStringLiteral("information");
        break;
    }

    // The count before the insertion is the index of the new last row: with rows 0 to 2 present,
    // the new one is 3.
    const int row = ui->twErorr->rowCount();
    ui->twErorr->insertRow(row);
    ui->twErorr->setItem(row, COLUMN_TEXT,
        new QTableWidgetItem(IconCache::icon(iconPath), n_message->getInformation()));
    ui->twErorr->setItem(row, COLUMN_UID, new QTableWidgetItem(n_message->getUid()));
    // The word is fixed and untranslated, so isErrorChecked finds an error row whatever language
    // its message is in.
    ui->twErorr->setItem(row, COLUMN_KIND, new QTableWidgetItem(kindWord));
}

bool wErrorArea::isErrorChecked() const
{
    for (int row = 0; row < ui->twErorr->rowCount(); ++row) {
        for (int column = 0; column < ui->twErorr->columnCount(); ++column) {
            const QTableWidgetItem *cell = ui->twErorr->item(row, column);
            // item() gives null for a cell that was never set, hence the test before the text is
            // read.
            if (cell && cell->text().contains(QLatin1String("error"), Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

void wErrorArea::clear()
{
    clearErrorGrid();
}

// Dropping the rows deletes their items but leaves the columns, their headings and their hidden
// state.
void wErrorArea::clearErrorGrid()
{
    // All rows in one step: taking them one by one from the top moves every row below each
    // time, which a save listing thousands of messages would pay for quadratically.
    ui->twErorr->setRowCount(0);
}

void wErrorArea::retranslateUI()
{
    // This resets the texts that come from the form; the action and the heading made in code are
    // renewed after it.
    ui->retranslateUi(this);
    const QString clearText = errorWordingText(m_clearTextOffset);
    m_clearAction->setText(clearText);
    m_clearAction->setToolTip(clearText);
    ui->twErorr->setHorizontalHeaderItem(
        COLUMN_TEXT, new QTableWidgetItem(errorAreaText(m_headingOffset)));
}

void wErrorArea::setTitle(const QString &n_title)
{
    setWindowTitle(n_title);
}
