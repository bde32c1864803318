#include "graphVisualization/LayeredGraphWidget.h"

#include "SelkoClass.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The drawing is printed on landscape A4 pages, cut into tiles row by row when it does not
// fit on one, each tile with a "Page #n of N" footer. Pages are read back with poppler.
class tst_GraphPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pagesCount_data();
    void pagesCount();
    void printing_data();
    void printing();
    void printOpensANewPreviewEachTime();

private:
    static void setUpLikeThePrintCommand(QPrinter &n_printer);
    static QStringList pageTexts(const QString &n_pdf);
    QString pdfPath(const QString &n_name) const { return m_dir.filePath(n_name); }

    QTemporaryDir m_dir;
};

void tst_GraphPrint::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
        "pdfinfo (poppler-utils) is needed to count printed pages");
}

void tst_GraphPrint::cleanup()
{
    LayeredGraphWidget::setPreviewRunner(LayeredGraphWidget::PreviewRunner());
}

void tst_GraphPrint::setUpLikeThePrintCommand(QPrinter &n_printer)
{
    n_printer.setPageOrientation(QPageLayout::Landscape);
    n_printer.setPageSize(QPageSize(QPageSize::A4));
    n_printer.setFullPage(true);
}

// One entry per page of the file, as pdftotext reads it.
QStringList tst_GraphPrint::pageTexts(const QString &n_pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { n_pdf });
    if (!info.waitForFinished())
        return {};
    const QRegularExpression pagesLine(
        QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const int pages
        = pagesLine.match(QString::fromLocal8Bit(info.readAllStandardOutput())).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
            { "-f", QString::number(page), "-l", QString::number(page), n_pdf, "-" });
        text.waitForFinished();
        texts << QString::fromUtf8(text.readAllStandardOutput()).simplified();
    }
    return texts;
}

void tst_GraphPrint::pagesCount_data()
{
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("pages");

    QTest::newRow("nothing drawn") << 0.0 << 0;
    QTest::newRow("exactly one page") << 990.0 << 1;
    QTest::newRow("one unit more") << 991.0 << 2;
    QTest::newRow("exactly two pages") << 1980.0 << 2;
}

void tst_GraphPrint::pagesCount()
{
    QFETCH(double, extent);
    QFETCH(int, pages);
    QCOMPARE(LayeredGraphWidget::pagesCount(extent, 1000), pages);
}

void tst_GraphPrint::printing_data()
{
    QTest::addColumn<double>("columns");
    QTest::addColumn<double>("rows");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<QStringList>("pages");

    QTest::newRow("empty drawing: one page without footer")
        << 0.0 << 0.0 << 0 << 0 << QStringList { "" };
    QTest::newRow("drawing that fits: one page without footer")
        << 1.0 << 1.0 << 0 << 0 << QStringList { "Cell00" };
    QStringList six;
    for (int page = 1; page <= 6; ++page)
        six << QStringLiteral("Cell%1%2 Page #%3 of 6")
                   .arg((page - 1) / 2)
                   .arg((page - 1) % 2)
                   .arg(page);
    QTest::newRow("two columns, three rows: six pages row by row") << 1.5 << 2.5 << 0 << 0 << six;
    QTest::newRow("pages 3 to 4: the middle row")
        << 1.5 << 2.5 << 3 << 4 << QStringList { six.at(2), six.at(3) };
}

void tst_GraphPrint::printing()
{
    QFETCH(double, columns);
    QFETCH(double, rows);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(QStringList, pages);

    QPrinter printer(QPrinter::ScreenResolution);
    setUpLikeThePrintCommand(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = pdfPath(QStringLiteral("graph.pdf"));
    printer.setOutputFileName(pdf);
    if (fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(fromPage, toPage);
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);

    LayeredGraphWidget widget { QSharedPointer<SelkoClass>() };
    if (columns > 0) {
        QGraphicsRectItem *drawing = widget.scene()->addRect(
            0, 0, columns * (page.width() - 10), rows * (page.height() - 10), Qt::NoPen);
        drawing->setBrush(Qt::lightGray);
        // A mark a quarter into every page-sized cell of the drawing names its row and column.
        for (int row = 0; row < qCeil(rows); ++row) {
            for (int column = 0; column < qCeil(columns); ++column) {
                widget.scene()
                    ->addSimpleText(QStringLiteral("Cell%1%2").arg(row).arg(column))
                    ->setPos(column * page.width() + page.width() / 4,
                        row * page.height() + page.height() / 4);
            }
        }
    }
    QVERIFY(QMetaObject::invokeMethod(
        &widget, "printerPreview", Qt::DirectConnection, Q_ARG(QPrinter *, &printer)));

    const QStringList texts = pageTexts(pdf);
    QCOMPARE(texts.size(), pages.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(texts.at(i), pages.at(i));
    // The footer is in the scene only while its tile is rendered.
    const QList<QGraphicsItem *> items = widget.scene()->items();
    for (QGraphicsItem *item : items) {
        auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
        QVERIFY(!text || text->text().startsWith(QLatin1String("Cell")));
    }
    QCOMPARE(widget.scene()->itemIndexMethod(), QGraphicsScene::NoIndex);
}

void tst_GraphPrint::printOpensANewPreviewEachTime()
{
    QList<QPointer<QPrintPreviewDialog>> previews;
    LayeredGraphWidget::setPreviewRunner([&](QPrintPreviewDialog *n_dialog) {
        previews << n_dialog;
        QPrinter *printer = n_dialog->printer();
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
        QVERIFY(printer->fullPage());
        QCOMPARE(printer->resolution(), QPrinter(QPrinter::ScreenResolution).resolution());

        QPrinter pdf(QPrinter::ScreenResolution);
        setUpLikeThePrintCommand(pdf);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(pdfPath(QStringLiteral("preview.pdf")));
        emit n_dialog->paintRequested(&pdf);
    });

    LayeredGraphWidget widget { QSharedPointer<SelkoClass>() };
    widget.print();
    QCOMPARE(pageTexts(pdfPath(QStringLiteral("preview.pdf"))), QStringList { "" });
    widget.print();

    QCOMPARE(previews.size(), 2);
    QVERIFY(previews.first().isNull());
    QCOMPARE(widget.getPrintPreviewDialog(), previews.last().data());
    // The kept preview's printer outlives the print command.
    QCOMPARE(widget.getPrintPreviewDialog()->printer()->pageLayout().orientation(),
        QPageLayout::Landscape);
}

QTEST_MAIN(tst_GraphPrint)
#include "tst_graphprint.moc"
