/*
 * Prints drawings of a LayeredGraphWidget into PDF files in a temporary directory and checks the
 * finished pages, then compares TilePrinter with a plain QGraphicsView pixel by pixel. A printing
 * test sets up a QPrinter, hands it to the widget through render() and reads the file back as text
 * per page, as words with boxes or as a picture. These readers run command line tools, so
 * initTestCase() looks for them before a test starts. The tile comparison needs no file and paints
 * two equal scenes into images. The preview test installs its own preview runner, which cleanup()
 * removes again.
 */
#include "GraphModel.h"

#include "graphVisualization/LayeredGraphWidget.h"
#include "graphVisualization/TilePrinter.h"

#include "SelkoClass.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {
// Poppler's tools are waited for as long as they take on a loaded machine, as QProcess::execute
// waits for pdftoppm: QtTest's watchdog ends one that hangs.
const int UNTIL_FINISHED = -1;
} // namespace

// The drawing is printed on landscape A4 pages, cut into tiles row by row when it does not
// fit on one, each tile with a "Page #n of N" footer in its bottom right corner. Pages are read
// back with poppler.
class tst_GraphPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name, which then runs once a
    // row and fetches its columns by name.
    void pagesCount_data();
    void pagesCount();
    void printing_data();
    void printing();
    void footersLieInsideTheirPages_data();
    void footersLieInsideTheirPages();
    void printOpensANewPreviewEachTime();
    void tilesRenderAsTheDrawingsView_data();
    void tilesRenderAsTheDrawingsView();

private:
    struct PrintedWord
    {
        QString text;
        QRectF box;
    };
    // The page box starts at 0,0 and is in points like the word boxes, so its centre and corners
    // can be compared with them directly.
    struct PrintedPage
    {
        QRectF box;
        QVector<PrintedWord> words;
    };

    static void setUpLikeThePrintCommand(QPrinter &n_printer, const QString &n_pdf);
    static void render(LayeredGraphWidget &n_widget, QPrinter &n_printer);
    static QStringList pageTexts(const QString &n_pdf);
    static QVector<PrintedPage> printedPages(const QString &n_pdf);
    static QImage pageImage(const QString &n_pdf, int n_page);
    static bool inked(const QImage &n_image, const QRectF &n_box);
    static QStringList fanIn(int n_inputs, const QString &n_output);
    static QStringList chain(const QString &n_from, int n_rules);
    QString pdfPath(const QString &n_name) const { return m_dir.filePath(n_name); }

    // Deleted with its files when the test object goes. The rows of one test write the same file
    // name, so a file has to be read back before the next row prints over it.
    QTemporaryDir m_dir;
};

// When a check fails here, QtTest runs none of the tests. Without the tools the readers would
// return empty lists, and that would look like a wrong number of pages.
void tst_GraphPrint::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char *tool : { "pdfinfo", "pdftotext", "pdftoppm" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
            "poppler-utils are needed to read printed pages back");
    }
}

// The runner is set for the class, not for one widget, and the preview test's lambda refers to a
// local list. Putting an empty runner back after each test, failed or not, keeps a later print
// from reaching a list that is gone.
void tst_GraphPrint::cleanup()
{
    LayeredGraphWidget::setPreviewRunner(LayeredGraphWidget::PreviewRunner());
}

// The print command's page setup, printing into a file.
void tst_GraphPrint::setUpLikeThePrintCommand(QPrinter &n_printer, const QString &n_pdf)
{
    n_printer.setPageOrientation(QPageLayout::Landscape);
    n_printer.setPageSize(QPageSize(QPageSize::A4));
    // With the full page on, the page rectangle is the whole sheet without margins. printing()
    // sizes its drawing by that rectangle.
    n_printer.setFullPage(true);
    n_printer.setOutputFormat(QPrinter::PdfFormat);
    n_printer.setOutputFileName(n_pdf);
}

void tst_GraphPrint::render(LayeredGraphWidget &n_widget, QPrinter &n_printer)
{
    // The slot is called by name, so it need not be public. The direct connection runs it before
    // invokeMethod returns, so the callers can read the file next. A failure here is recorded but
    // leaves only this helper: the calling test goes on.
    QVERIFY(QMetaObject::invokeMethod(
        &n_widget, "printerPreview", Qt::DirectConnection, Q_ARG(QPrinter *, &n_printer)));
}

// One entry per page of the file, as pdftotext reads it.
QStringList tst_GraphPrint::pageTexts(const QString &n_pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { n_pdf });
    if (!info.waitForFinished(UNTIL_FINISHED))
        return {};
    // The page count stands on a line of its own in the middle of pdfinfo's output, so ^ has to
    // match at line starts. Without a match the captured text is empty, toInt() gives 0 and the
    // list stays empty.
    const QRegularExpression pagesLine(
        QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const int pages
        = pagesLine.match(QString::fromLocal8Bit(info.readAllStandardOutput())).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        QProcess text;
        // The same number as first and last page limits the output to one page, and "-" sends it
        // to standard output.
        text.start(QStringLiteral("pdftotext"),
            { "-f", QString::number(page), "-l", QString::number(page), n_pdf, "-" });
        text.waitForFinished(UNTIL_FINISHED);
        // Line breaks, form feeds and runs of blanks shrink to single blanks, so a mark and a
        // footer far apart on the page read "Cell00 Page #1 of 6". A page without text gives an
        // empty string, not a missing entry.
        texts << QString::fromUtf8(text.readAllStandardOutput()).simplified();
    }
    return texts;
}

// Every page of the file with the box of every word on it, in points from the top left corner.
QVector<tst_GraphPrint::PrintedPage> tst_GraphPrint::printedPages(const QString &n_pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { "-bbox", n_pdf, "-" });
    if (!text.waitForFinished(UNTIL_FINISHED))
        return {};
    QVector<PrintedPage> pages;
    QXmlStreamReader xml(text.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Taken as a copy before the element's text is read, since reading the text moves the
        // reader on to the end of the element.
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto number
            = [&](const char *n_name) { return attributes.value(n_name).toString().toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            // Words follow the page element they lie on, so each one goes to the page added last.
            pages.append({ QRectF(0, 0, number("width"), number("height")), {} });
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(
                QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({ xml.readElementText(), box });
        }
    }
    return pages;
}

// The page as poppler draws it, in grey, one pixel a point.
QImage tst_GraphPrint::pageImage(const QString &n_pdf, int n_page)
{
    // The name has no page number in it: a second call for the same file overwrites the picture,
    // but the image returned earlier is already in memory.
    const QString stem = n_pdf + QStringLiteral("-page");
    const QString page = QString::number(n_page);
    // At 72 dots an inch a pixel is a point, so the boxes from printedPages() can be used as pixel
    // positions. With -singlefile the tool adds no page number to the name, which the path loaded
    // below relies on.
    QProcess::execute(QStringLiteral("pdftoppm"),
        { "-gray", "-r", "72", "-f", page, "-l", page, "-singlefile", n_pdf, stem });
    return QImage(stem + QStringLiteral(".pgm"));
}

// A word cut away at the edge of its tile is still listed by pdftotext, but leaves no ink.
bool tst_GraphPrint::inked(const QImage &n_image, const QRectF &n_box)
{
    // The box is widened to whole pixels and then cut to the image, so pixel() is not asked for a
    // point outside. A picture that failed to load has an empty rectangle: the loops do not run
    // and the word counts as not drawn.
    const QRect pixels = n_box.toAlignedRect().intersected(n_image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qGray(n_image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// Rule inputs and outputs as "A,B>C", one entry a rule.
QStringList tst_GraphPrint::fanIn(int n_inputs, const QString &n_output)
{
    // fanIn(3, "Out") gives the single rule "In1,In2,In3>Out".
    QStringList inputs;
    for (int input = 1; input <= n_inputs; ++input)
        inputs << QStringLiteral("In%1").arg(input);
    return { inputs.join(QLatin1Char(',')) + QLatin1Char('>') + n_output };
}

QStringList tst_GraphPrint::chain(const QString &n_from, int n_rules)
{
    // Each rule takes the output of the one before: chain("A", 2) gives "A>A_1" and "A_1>A_2".
    QStringList rules;
    QString input = n_from;
    for (int rule = 1; rule <= n_rules; ++rule) {
        const QString output = QStringLiteral("%1_%2").arg(n_from).arg(rule);
        rules << input + QLatin1Char('>') + output;
        input = output;
    }
    return rules;
}

void tst_GraphPrint::pagesCount_data()
{
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("pages");

    // Of a page extent of 1000 only 990 count for the drawing. So 990 still fits on one page, 991
    // needs a second, and 1980 fills two exactly.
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
    // Two columns make the row (page - 1) / 2 and the column (page - 1) % 2. Page 4 gives row 1
    // and column 1, so it reads "Cell11 Page #4 of 6".
    QStringList six;
    for (int page = 1; page <= 6; ++page)
        six << QStringLiteral("Cell%1%2 Page #%3 of 6")
                   .arg((page - 1) / 2)
                   .arg((page - 1) % 2)
                   .arg(page);
    QTest::newRow("two columns, three rows: six pages row by row") << 1.5 << 2.5 << 0 << 0 << six;
    // A page range leaves the numbering alone: the file has two pages, but their footers still
    // read #3 and #4 of 6.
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
    const QString pdf = pdfPath(QStringLiteral("graph.pdf"));
    setUpLikeThePrintCommand(printer, pdf);
    if (fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(fromPage, toPage);
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);

    LayeredGraphWidget widget { QSharedPointer<SelkoClass>() };
    if (columns > 0) {
        // The 10 units taken off match the part of a page that pagesCount() leaves out, so 1.0 by
        // 1.0 is the largest drawing that fits on one page. A visible pen would widen the
        // rectangle's bounds by half its width on each side and spoil that exact fit.
        QGraphicsRectItem *drawing = widget.scene()->addRect(
            0, 0, columns * (page.width() - 10), rows * (page.height() - 10), Qt::NoPen);
        drawing->setBrush(Qt::lightGray);
        // A mark a quarter into every page-sized cell of the drawing names its row and column.
        for (int row = 0; row < qCeil(rows); ++row) {
            for (int column = 0; column < qCeil(columns); ++column) {
                // A quarter of a page is far more than the 10 units by which cells and tiles drift
                // apart, so each mark stays within its own tile. With 1.5 columns the second mark
                // is at 1.25 page widths, still on the drawing.
                widget.scene()
                    ->addSimpleText(QStringLiteral("Cell%1%2").arg(row).arg(column))
                    ->setPos(column * page.width() + page.width() / 4,
                        row * page.height() + page.height() / 4);
            }
        }
    }
    render(widget, printer);

    const QStringList texts = pageTexts(pdf);
    // The sizes are compared first, because the loop below indexes both lists with one counter.
    QCOMPARE(texts.size(), pages.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(texts.at(i), pages.at(i));
    // The footer is in the scene only while its tile is rendered.
    const QList<QGraphicsItem *> items = widget.scene()->items();
    for (QGraphicsItem *item : items) {
        auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
        // Items that are not simple text pass. A footer left behind would start with "Page" and
        // fail.
        QVERIFY(!text || text->text().startsWith(QLatin1String("Cell")));
    }
    QCOMPARE(widget.scene()->itemIndexMethod(), QGraphicsScene::NoIndex);
}

void tst_GraphPrint::footersLieInsideTheirPages_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<int>("pages");

    QTest::newRow("one-row fan-in: two pages side by side") << fanIn(10, "Out") << 2;
    QTest::newRow("chain of four one-input rules: two pages one above the other")
        << chain("A", 4) << 2;
    QTest::newRow("wide and short: three pages in a row") << fanIn(20, "Out") << 3;
    QTest::newRow("tall and narrow: five pages in a column") << chain("A", 10) << 5;
    // The chain starts from the fan-in's output, so both parts join at "Out" into one drawing that
    // is wide and tall at once.
    QTest::newRow("large: three rows of three pages") << fanIn(16, "Out") + chain("Out", 5) << 9;
}

// Each page carries its whole "Page #n of N" in its lower right quarter, whatever the size of
// the drawing against the view through which the tiles are rendered.
void tst_GraphPrint::footersLieInsideTheirPages()
{
    QFETCH(QStringList, rules);
    QFETCH(int, pages);

    GraphModel m;
    QStringList ruleIds;
    for (const QString &rule : rules) {
        const QStringList ends = rule.split(QLatin1Char('>'));
        // Rules are numbered from r1 in the order of the list, and the solution below applies them
        // in that order.
        ruleIds << QStringLiteral("r%1").arg(ruleIds.size() + 1);
        m.rule(ruleIds.last(), ends.first().split(QLatin1Char(',')), { ends.last() });
    }
    LayeredGraphWidget widget(m.modelClass());
    AlgorithmSolution solution = m.solution(ruleIds);
    widget.ChangeDataFromTestActions(solution);
    const QString pdf = pdfPath(QStringLiteral("footers.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    setUpLikeThePrintCommand(printer, pdf);
    render(widget, printer);

    const QVector<PrintedPage> printed = printedPages(pdf);
    QCOMPARE(printed.size(), pages);
    for (int page = 1; page <= pages; ++page) {
        const PrintedPage &on = printed.at(page - 1);
        // pdftotext lists words split at blanks, so the footer of page 1 of 2 is looked for as the
        // four words "Page", "#1", "of" and "2" in a row.
        const QStringList footer { "Page", QStringLiteral("#%1").arg(page), "of",
            QString::number(pages) };
        QStringList texts;
        for (const PrintedWord &word : on.words)
            texts << word.text;
        const int first = texts.indexOf(footer.first());
        // The whole sequence is compared, so a footer with a missing or wrong part fails. The
        // check for -1 comes first because first is used as an index further down.
        QVERIFY2(first >= 0 && texts.mid(first, footer.size()) == footer,
            qPrintable(QStringLiteral("page %1 reads: %2").arg(page).arg(texts.join(' '))));

        const QRectF lowerRight(on.box.center(), on.box.bottomRight());
        const QImage image = pageImage(pdf, page);
        for (int word = first; word < first + footer.size(); ++word) {
            const QRectF box = on.words.at(word).box;
            const QString where = QStringLiteral("page %1: \"%2\" at %3,%4 to %5,%6 of %7 x %8")
                                      .arg(page)
                                      .arg(texts.at(word))
                                      .arg(box.left())
                                      .arg(box.top())
                                      .arg(box.right())
                                      .arg(box.bottom())
                                      .arg(on.box.width())
                                      .arg(on.box.height());
            QVERIFY2(lowerRight.contains(box), qPrintable(where));
            // Only the right half of a word is searched for ink. For a box from 700 to 740 that is
            // 720 to 740, so a word whose end is cut off at the tile's edge fails although its
            // beginning is drawn.
            QVERIFY2(inked(image, box.adjusted(box.width() / 2, 0, 0, 0)),
                qPrintable(where + QStringLiteral(": not drawn")));
        }
    }
}

void tst_GraphPrint::printOpensANewPreviewEachTime()
{
    // A QPointer turns null when its dialog is deleted, which is how the end of the first preview
    // is seen below.
    QList<QPointer<QPrintPreviewDialog>> previews;
    // Takes the place of showing the dialog. The checks in it leave only the lambda when they
    // fail, not the test.
    LayeredGraphWidget::setPreviewRunner([&](QPrintPreviewDialog *n_dialog) {
        previews << n_dialog;
        QPrinter *printer = n_dialog->printer();
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
        QVERIFY(printer->fullPage());
        // Compared with a fresh printer, as the screen resolution differs between machines.
        QCOMPARE(printer->resolution(), QPrinter(QPrinter::ScreenResolution).resolution());

        QPrinter pdf(QPrinter::ScreenResolution);
        setUpLikeThePrintCommand(pdf, pdfPath(QStringLiteral("preview.pdf")));
        // Asks for the pages as the dialog would, but with a printer that writes a file, so the
        // widget's own connection to the signal does the drawing.
        emit n_dialog->paintRequested(&pdf);
    });

    LayeredGraphWidget widget { QSharedPointer<SelkoClass>() };
    widget.print();
    QCOMPARE(pageTexts(pdfPath(QStringLiteral("preview.pdf"))), QStringList { "" });
    widget.print();

    QCOMPARE(previews.size(), 2);
    // The second print must delete the first dialog and keep its own, so previews do not pile up.
    QVERIFY(previews.first().isNull());
    QCOMPARE(widget.getPrintPreviewDialog(), previews.last().data());
    // The kept preview's printer outlives the print command.
    QCOMPARE(widget.getPrintPreviewDialog()->printer()->pageLayout().orientation(),
        QPageLayout::Landscape);
}

namespace {

// A drawing of overlapping items: raised and lowered ones, children above and behind their
// parents, a hidden one, one that caches its picture, one that wants its exposed part, text, and
// one that spans every tile.
void fillDrawing(QGraphicsScene &n_scene, const QString &n_shape)
{
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan };
    for (int i = 0; i < 40; ++i) {
        auto *node = n_scene.addEllipse(0, 0, 140, 60, QPen(Qt::black, 2), colours[i % 5]);
        // Columns are 95 apart but a node is 140 wide, so neighbours overlap by 45 and the
        // stacking order shows. Node 13 is in column 5 of row 1, at 475, 81.5, with a z value of
        // 3.
        node->setPos((i % 8) * 95.0, (i / 8) * 70.0 + (i % 3) * 11.5);
        node->setZValue((i % 7) - 3);
        if (n_shape == QLatin1String("cached"))
            node->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        auto *label = new QGraphicsSimpleTextItem(QStringLiteral("node %1").arg(i), node);
        label->setPos(20, 20);
        // The label is then painted before its node and shows only where the ellipse does not
        // cover it.
        if (i % 4 == 0)
            label->setFlag(QGraphicsItem::ItemStacksBehindParent);
        // Nodes 0, 9, 18, 27 and 36 are hidden and take their labels with them, so a renderer that
        // ignores visibility differs.
        if (i % 9 == 0)
            node->setVisible(false);
    }
    auto *text = n_scene.addText(QStringLiteral("A long line of text over several tiles"));
    text->setPos(30, 150);
    // Nodes 4, 11, 18, 25, 32 and 39 have the z value 1 too. Between equals the later item lies on
    // top, so this also tests the order of insertion.
    text->setZValue(1);
    text->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    n_scene.addLine(-40, -40, 900, 420, QPen(Qt::darkMagenta, 5))->setZValue(-10);
}

QImage rendered(const std::function<void(QPainter &)> &n_render)
{
    // Both renderers get the same size, background and render hint, so none of these adds a
    // difference.
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    n_render(painter);
    return image;
}

} // namespace

void tst_GraphPrint::tilesRenderAsTheDrawingsView_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("painted each time") << "plain";
    QTest::newRow("pictures cached") << "cached";
}

// Every tile shows what the drawing's own view renders of it with the footer added to the
// drawing, in the same stacking order, tile after tile.
void tst_GraphPrint::tilesRenderAsTheDrawingsView()
{
    QFETCH(QString, shape);
    QGraphicsScene drawing;
    fillDrawing(drawing, shape);
    // An item can be in only one scene, so the drawing is built twice, and the reference copy is
    // the one that receives the footer.
    QGraphicsScene reference;
    fillDrawing(reference, shape);
    QGraphicsView drawingView(&drawing);
    QGraphicsView referenceView(&reference);
    const QSizeF tile(230, 170);
    TilePrinter tiles(drawingView, tile);
    // The aspect ratio is kept: a source of 232 by 170 grows by 390 / 232, about 1.68, and fills
    // 390 by 286 of the target.
    const QRectF target(0, 0, 390, 300);
    QGraphicsSimpleTextItem footer(QStringLiteral("Page #1"));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // In view coordinates, as QGraphicsView::render() takes them. Columns step by 228 but
            // are 232 wide, so neighbours share 4 pixels, while rows meet without overlap.
            const QRect source(-99 + column * 228, -40 + row * 170, 232, 170);
            // The footer is placed in scene coordinates, so the tile's corner is mapped first. The
            // corner of the first tile is at 132, 129 in the view.
            footer.setPos(drawingView.mapToScene(source.bottomRight()) - QPointF(70, 25));
            const QImage printed = rendered([&](QPainter &n_painter) {
                tiles.render(&n_painter, target, source, &footer);
            });
            reference.addItem(&footer);
            const QImage expected = rendered([&](QPainter &n_painter) {
                referenceView.render(&n_painter, target, source, Qt::KeepAspectRatio);
            });
            // Takes the footer back from the scene, which would otherwise delete an object on the
            // stack. It also leaves the footer without a scene for the next tile's render().
            reference.removeItem(&footer);
            QVERIFY2(printed == expected, qPrintable(QStringLiteral("tile %1, %2").arg(row).arg(column)));
        }
    }
    QVERIFY(!footer.scene());
}

// Makes the application object that widgets need and runs the slots. The moc file is included
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_GraphPrint)
#include "tst_graphprint.moc"
