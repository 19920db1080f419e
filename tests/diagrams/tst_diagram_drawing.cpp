#include "chemistry/sample.h"
#include "chemistry/slots.h"
#include "chemistry/spinel_indices.h"
#include "diagrams/diagram_drawing.h"
#include "diagrams/diagram_files.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

#include <cmath>

// The diagrams as files and on screen: where the markers land, how many there are, and which
// sample the pointer is over.
class tst_diagram_drawing : public QObject
{
    Q_OBJECT

private slots:
    void end_members_on_the_triangle_corners();
    void svg_holds_one_marker_per_sample_with_a_point_data();
    void svg_holds_one_marker_per_sample_with_a_point();
    void hover_finds_the_sample_under_the_pointer_data();
    void hover_finds_the_sample_under_the_pointer();
};

namespace
{

// One formula unit of each oxide as wt.%; the chemistry normalises the cations.
spinel_indices indices_of_analysis(std::initializer_list<std::pair<int, double>> contents)
{
    oxide_values analysis;
    double values[oxide_values::slot_count] = {};
    for (const auto &content : contents)
        values[content.first] = content.second;
    for (int i = 0; i < oxide_values::slot_count; ++i)
        analysis.set_value(i, values[i]);
    return indices_of(sample(analysis));
}

const spinel_indices chromite = indices_of_analysis({{FeO, 71.8464}, {Cr2O3, 151.9902}});
const spinel_indices spinel = indices_of_analysis({{MgO, 40.3044}, {Al2O3, 101.96128}});
const spinel_indices magnetite = indices_of_analysis({{FeO, 3 * 71.8464}});
// Neither Al, Cr nor ferric iron: no point in the triangle and none in the bivariate diagram.
const spinel_indices ulvospinel = indices_of_analysis({{FeO, 2 * 71.8464}, {TiO2, 79.8988}});
const spinel_indices worked_example =
    indices_of_analysis({{Al2O3, 61.99}, {FeO, 24.68}, {MnO, 0.11}, {MgO, 13.7}});

diagram_data data_of(diagram_kind kind, const QVector<spinel_indices> &samples)
{
    diagram_data data(kind);
    for (const spinel_indices &indices : samples)
        data.add_sample(indices);
    return data;
}

QByteArray file_bytes(const diagram_data &data, diagram_format format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write_diagram(buffer, data, format))
        return QByteArray();
    return buffer.data();
}

// The centre of the marker pixels (blue well above red) within `reach` pixels of `around`.
QPointF marker_centre(const QImage &image, const QPointF &around, int reach)
{
    QPointF sum;
    double weight = 0.0;
    for (int y = int(around.y()) - reach; y <= int(around.y()) + reach; ++y) {
        for (int x = int(around.x()) - reach; x <= int(around.x()) + reach; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.blue() - pixel.red() > 40) {
                sum += QPointF(x + 0.5, y + 0.5);
                weight += 1.0;
            }
        }
    }
    return weight > 0 ? sum / weight : QPointF(-1000, -1000);
}

} // namespace

void tst_diagram_drawing::end_members_on_the_triangle_corners()
{
    const QImage image =
        QImage::fromData(file_bytes(data_of(diagram_kind::cr_al_fe3, {chromite, spinel, magnetite}),
                                    diagram_format::png),
                         "PNG");
    QCOMPARE(image.size(), QSize(1600, 1200));

    // The corners of the triangle on the page: side 1000 px, the Al corner at (300, 1010).
    const QPointF al_corner(300, 1010);
    const QPointF fe3_corner(1300, 1010);
    const QPointF cr_corner(800, 1010 - 1000 * std::sqrt(3.0) / 2.0);
    const struct {
        const char *end_member;
        QPointF corner;
    } expected[] = {{"chromite at Cr", cr_corner},
                    {"spinel at Al", al_corner},
                    {"magnetite at Fe3+", fe3_corner}};
    for (const auto &point : expected) {
        const QPointF found = marker_centre(image, point.corner, 14);
        const QPointF off = found - point.corner;
        QVERIFY2(std::abs(off.x()) <= 1.0 && std::abs(off.y()) <= 1.0,
                 qPrintable(QStringLiteral("%1: marker at (%2, %3), corner at (%4, %5)")
                                .arg(point.end_member)
                                .arg(found.x())
                                .arg(found.y())
                                .arg(point.corner.x())
                                .arg(point.corner.y())));
    }
}

void tst_diagram_drawing::svg_holds_one_marker_per_sample_with_a_point_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("markers");
    QTest::addColumn<QString>("count_line");
    QTest::addColumn<QString>("field_name");

    // Five samples: chromite has no Fe3/(Al+Fe3), ulvospinel no ratio of Al, Cr or Fe3.
    QTest::newRow("triangle") << int(diagram_kind::cr_al_fe3) << 4
                              << "5 samples; 1 without a point (undefined ratios)"
                              << "Ferrian chromite";
    QTest::newRow("bivariate") << int(diagram_kind::fe_bivariate) << 3
                               << "5 samples; 2 without a point (undefined ratios)"
                               << "Ferrian pleonaste";
    QTest::newRow("Cr# vs Mg#") << int(diagram_kind::cr_mg) << 3
                                << "5 samples; 2 without a point (undefined ratios)"
                                << "";
}

void tst_diagram_drawing::svg_holds_one_marker_per_sample_with_a_point()
{
    QFETCH(int, kind);
    QFETCH(int, markers);
    QFETCH(QString, count_line);
    QFETCH(QString, field_name);

    const diagram_data data =
        data_of(diagram_kind(kind), {chromite, ulvospinel, spinel, magnetite, worked_example});
    QCOMPARE(data.positions().size(), markers);
    const QString svg = QString::fromUtf8(file_bytes(data, diagram_format::svg));
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(svg.contains("width=\"1600\" height=\"1200\""));
    QCOMPARE(svg.count("<circle"), markers);
    QVERIFY2(svg.contains(">" + count_line + "<"), qPrintable(count_line));
    if (!field_name.isEmpty())
        QVERIFY(svg.contains(">" + field_name + "<"));
}

void tst_diagram_drawing::hover_finds_the_sample_under_the_pointer_data()
{
    QTest::addColumn<QSizeF>("canvas");

    QTest::newRow("file size") << QSizeF(1600, 1200);
    QTest::newRow("small window, wider than the page") << QSizeF(700, 400);
    QTest::newRow("tall window") << QSizeF(500, 900);
}

void tst_diagram_drawing::hover_finds_the_sample_under_the_pointer()
{
    QFETCH(QSizeF, canvas);

    // Sample 1 has no point; samples 3 and 4 lie on the same spot, 4 drawn on top.
    const diagram_data data =
        data_of(diagram_kind::cr_mg, {worked_example, ulvospinel, chromite, spinel, spinel});
    const auto at = [&](const spinel_indices &indices) {
        QPointF position;
        plot_position(diagram_kind::cr_mg, indices, position);
        return canvas_point(diagram_kind::cr_mg, canvas, position);
    };
    QCOMPARE(sample_at(data, canvas, at(worked_example)), 0);
    QCOMPARE(sample_at(data, canvas, at(chromite) + QPointF(2, -1)), 2);
    QCOMPARE(sample_at(data, canvas, at(spinel)), 4);
    QCOMPARE(sample_at(data, canvas, at(worked_example) + QPointF(40, 40)), -1);
    QCOMPARE(sample_at(diagram_data(diagram_kind::cr_mg), canvas, at(spinel)), -1);
}

QTEST_MAIN(tst_diagram_drawing)
#include "tst_diagram_drawing.moc"
