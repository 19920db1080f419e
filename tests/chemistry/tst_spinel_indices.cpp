#include "analysis_support.h"

#include "chemistry/sample.h"
#include "chemistry/spinel_fields.h"
#include "chemistry/spinel_indices.h"
#include "input/csv_reader.h"

#include <QtTest>

#include <cmath>

// The classification indices of a sample and the fields they fall in.
class tst_spinel_indices : public QObject
{
    Q_OBJECT

private slots:
    void indices_of_end_members_data();
    void indices_of_end_members();
    void shared_boundary_takes_the_first_field_data();
    void shared_boundary_takes_the_first_field();
    void points_on_the_triangle_s_edges_data();
    void points_on_the_triangle_s_edges();
    void published_analyses_on_the_cr_al_side();
    void fields_tile_each_diagram_data();
    void fields_tile_each_diagram();
    void points_without_a_field();
};

namespace
{

// NaN stands for an undefined ratio.
constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The mass of each oxide in one formula unit, as wt.% of an analysis: the chemistry normalises
// the cations, so the oxide sum need not be 100.
namespace formula_unit
{
constexpr double FeO = 71.8464, MgO = 40.3044, Al2O3 = 101.96128, Cr2O3 = 151.9902, TiO2 = 79.8988,
                 Fe2O3 = 159.6922;
} // namespace formula_unit

namespace
{

void compare_ratio(const char *what, double actual, double expected)
{
    if (std::isnan(expected)) {
        QVERIFY2(std::isnan(actual), qPrintable(QStringLiteral("%1 is %2, expected undefined")
                                                    .arg(QLatin1String(what))
                                                    .arg(actual, 0, 'g', 17)));
        return;
    }
    QVERIFY2(std::abs(actual - expected) <= 1e-9, qPrintable(QStringLiteral("%1 is %2, expected %3")
                                                                 .arg(QLatin1String(what))
                                                                 .arg(actual, 0, 'g', 17)
                                                                 .arg(expected, 0, 'g', 17)));
}

int field_index(field_diagram diagram, const QString &name)
{
    if (name.isEmpty())
        return -1;
    const field_table table = fields_of(diagram);
    for (int i = 0; i < table.count; ++i) {
        if (name == QLatin1String(table.fields[i].name))
            return i;
    }
    qFatal("no field named %s", qPrintable(name));
}

} // namespace

void tst_spinel_indices::indices_of_end_members_data()
{
    QTest::addColumn<oxide_values>("analysis");
    // Cr#, Mg#, Fe2/(Mg+Fe2), Fe3/(Al+Fe3), Fe3/(Cr+Al+Fe3), Fe3/(Fe3+Fe2)
    QTest::addColumn<QVector<double>>("ratios");
    QTest::addColumn<double>("oxide_total");
    QTest::addColumn<QString>("stevens_field");
    QTest::addColumn<QString>("bivariate_field");

    // Total iron given as FeO with Fe2O3 0, as the analyses are read.
    QTest::newRow("chromite FeCr2O4")
        << make_analysis({{FeO, formula_unit::FeO}, {Cr2O3, formula_unit::Cr2O3}})
        << QVector<double>{1, 0, 1, undefined, 0, 0} << formula_unit::FeO + formula_unit::Cr2O3
        << "Chromite"
        << "";
    QTest::newRow("spinel MgAl2O4")
        << make_analysis({{MgO, formula_unit::MgO}, {Al2O3, formula_unit::Al2O3}})
        << QVector<double>{0, 1, 0, 0, 0, undefined} << formula_unit::MgO + formula_unit::Al2O3
        << "Hercynite"
        << "Spinel";
    // Fe3O4 = FeO.Fe2O3, all of it given as FeO: the charge balance makes 2 of the 3 iron ferric.
    QTest::newRow("magnetite Fe3O4, iron as FeO")
        << make_analysis({{FeO, 3 * formula_unit::FeO}})
        << QVector<double>{undefined, 0, 1, 1, 1, 2.0 / 3.0} << 3 * formula_unit::FeO << "Magnetite"
        << "Magnetite";
    QTest::newRow("magnesioferrite MgFe2O4, ferric iron given")
        << make_analysis({{MgO, formula_unit::MgO}, {Fe2O3, formula_unit::Fe2O3}})
        << QVector<double>{undefined, 1, 0, 1, 1, 1} << formula_unit::MgO + formula_unit::Fe2O3
        << "Magnetite"
        << "Magnesioferrite";
    // Neither Al nor Cr nor ferric iron: no point in the triangle, no Cr#.
    QTest::newRow("ulvospinel Fe2TiO4, no Al, Cr or Fe3")
        << make_analysis({{FeO, 2 * formula_unit::FeO}, {TiO2, formula_unit::TiO2}})
        << QVector<double>{undefined, 0, 1, undefined, undefined, 0}
        << 2 * formula_unit::FeO + formula_unit::TiO2 << ""
        << "";
    QTest::newRow("empty analysis: every ratio undefined")
        << make_analysis({})
        << QVector<double>{undefined, undefined, undefined, undefined, undefined, undefined} << 0.0
        << ""
        << "";
}

void tst_spinel_indices::indices_of_end_members()
{
    QFETCH(oxide_values, analysis);
    QFETCH(QVector<double>, ratios);
    QFETCH(double, oxide_total);
    QFETCH(QString, stevens_field);
    QFETCH(QString, bivariate_field);

    const spinel_indices indices = indices_of(sample(analysis));
    compare_ratio("Cr#", indices.cr_number, ratios[0]);
    compare_ratio("Mg#", indices.mg_number, ratios[1]);
    compare_ratio("Fe2/(Mg+Fe2)", indices.fe2_over_mg_fe2, ratios[2]);
    compare_ratio("Fe3/(Al+Fe3)", indices.fe3_over_al_fe3, ratios[3]);
    compare_ratio("Fe3/(Cr+Al+Fe3)", indices.fe3_over_cr_al_fe3, ratios[4]);
    compare_ratio("Fe3/(Fe3+Fe2)", indices.fe3_over_total_fe, ratios[5]);
    QCOMPARE(indices.oxide_total, oxide_total);
    QCOMPARE(indices.cr_al_fe3_field, field_index(field_diagram::cr_al_fe3, stevens_field));
    QCOMPARE(indices.fe_bivariate_field, field_index(field_diagram::fe_bivariate, bivariate_field));
    if (!std::isnan(ratios[1])) {
        // A charge-balanced formula: 3 cations carrying 8 charges.
        COMPARE_NEAR(indices.cation_sum, 3.0, 1e-12);
        COMPARE_NEAR(indices.cation_charge, 8.0, 1e-12);
    }
}

void tst_spinel_indices::shared_boundary_takes_the_first_field_data()
{
    // Cations per formula unit, set directly so that the point lands exactly on a boundary.
    QTest::addColumn<double>("cr");
    QTest::addColumn<double>("al");
    QTest::addColumn<double>("fe3");
    QTest::addColumn<double>("fe2");
    QTest::addColumn<double>("mg");
    QTest::addColumn<QString>("stevens_field");
    QTest::addColumn<QString>("bivariate_field");

    // The fields are listed in a fixed order; a point on a shared boundary takes the first.
    QTest::newRow("Cr = Al, no Fe3: Picotite before Al-chromite; Fe2 50 %, Fe3 0 %: lower edge")
        << 1.0 << 1.0 << 0.0 << 0.5 << 0.5 << "Picotite"
        << "Pleonaste";
    QTest::newRow("inside Al-chromite; Fe2 50 %, Fe3 25 %: Ferrian pleonaste before Pleonaste")
        << 1.0 << 0.75 << 0.25 << 0.5 << 0.5 << "Al-chromite"
        << "Ferrian pleonaste";
    QTest::newRow("Cr 75, Fe3 25: Chromite before Ferrian chromite; Fe2 75 %, Fe3 100 %: edge")
        << 1.5 << 0.0 << 0.5 << 0.75 << 0.25 << "Chromite"
        << "Magnetite";
    QTest::newRow("Cr = Al, Fe3 60: Cr-magnetite before Al-magnetite; Fe2 75 %, Fe3 75 %: "
                  "corner of three, Magnetite first")
        << 0.25 << 0.25 << 0.75 << 0.75 << 0.25 << "Cr-magnetite"
        << "Magnetite";
}

void tst_spinel_indices::shared_boundary_takes_the_first_field()
{
    QFETCH(double, cr);
    QFETCH(double, al);
    QFETCH(double, fe3);
    QFETCH(double, fe2);
    QFETCH(double, mg);
    QFETCH(QString, stevens_field);
    QFETCH(QString, bivariate_field);

    cation_values cations;
    cations.set_value(Cr2O3, cr);
    cations.set_value(Al2O3, al);
    cations.set_value(Fe2O3, fe3);
    cations.set_value(FeO, fe2);
    cations.set_value(MgO, mg);
    const spinel_indices indices = indices_of(cations, make_analysis({}));
    QCOMPARE(QString(field_name(field_diagram::cr_al_fe3, indices.cr_al_fe3_field)), stevens_field);
    QCOMPARE(QString(field_name(field_diagram::fe_bivariate, indices.fe_bivariate_field)),
             bivariate_field);
}

void tst_spinel_indices::points_on_the_triangle_s_edges_data()
{
    // The two end-members of the edge, as cation slots, and the fields of its two corners.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("first_corner");
    QTest::addColumn<QString>("second_corner");

    QTest::newRow("Cr-Al side, no Fe3") << int(Cr2O3) << int(Al2O3) << "Chromite"
                                        << "Hercynite";
    QTest::newRow("Al-Fe3 side, no Cr") << int(Al2O3) << int(Fe2O3) << "Hercynite"
                                        << "Magnetite";
    QTest::newRow("Cr-Fe3 side, no Al") << int(Cr2O3) << int(Fe2O3) << "Chromite"
                                        << "Magnetite";
}

// Shares of 0 to 100 % along each side, of a trivalent sum that is not a round number, as the
// cations of an analysis are: each point lies in a field, however its division rounds.
void tst_spinel_indices::points_on_the_triangle_s_edges()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, first_corner);
    QFETCH(QString, second_corner);

    for (int percent = 0; percent <= 100; ++percent) {
        const double trivalent = 1.9 + 0.00137 * percent;
        cation_values cations;
        cations.set_value(first, trivalent * percent / 100.0);
        cations.set_value(second, trivalent * (100 - percent) / 100.0);
        const spinel_indices indices = indices_of(cations, make_analysis({}));
        const QString where = QStringLiteral("at %1 %").arg(percent);
        QVERIFY2(indices.cr_al_fe3_field != -1, qPrintable(where));

        const ternary_point point =
            ternary_percent(indices.cr_over_cr_al_fe3, indices.al_over_cr_al_fe3);
        QVERIFY2((point.cr + point.al) + point.fe3 == 100.0, qPrintable(where));
        if (percent == 0 || percent == 100) {
            QCOMPARE(QString(field_name(field_diagram::cr_al_fe3, indices.cr_al_fe3_field)),
                     percent == 0 ? second_corner : first_corner);
        }
    }
}

// Three analyses of Schoneveld et al. (2020, Econ. Geol.), as published (Chibacheka River
// Intrusion "Grain" and "12", Talnakh "2"): too little iron for any ferric iron, so each point
// lies on the Cr-Al side of the triangle, where its division once rounded it out of every field.
void tst_spinel_indices::published_analyses_on_the_cr_al_side()
{
    csv_reader reader(QFINDTESTDATA("norilsk_cr_al_side.csv"));
    reader.set_empty_cells(empty_cells::zero);
    QVERIFY(reader.read());
    const QVector<sample> samples = reader.samples();
    const QStringList expected{"Picotite", "Picotite", "Al-chromite"};
    QCOMPARE(samples.size(), expected.size());
    for (int i = 0; i < samples.size(); ++i) {
        const spinel_indices indices = indices_of(samples[i]);
        QCOMPARE(indices.fe3_over_cr_al_fe3, 0.0);
        QCOMPARE(QString(field_name(field_diagram::cr_al_fe3, indices.cr_al_fe3_field)),
                 expected[i]);
    }
}

void tst_spinel_indices::fields_tile_each_diagram_data()
{
    QTest::addColumn<int>("diagram");
    QTest::addColumn<double>("area"); // of the whole diagram, in per cent squared

    // In the (Cr, Al) plane the triangle is the half of the square below Cr + Al = 100.
    QTest::newRow("Cr-Al-Fe3 triangle") << int(field_diagram::cr_al_fe3) << 5000.0;
    QTest::newRow("Fe bivariate square") << int(field_diagram::fe_bivariate) << 10000.0;
}

// A typing error in a vertex shows as a gap or an overlap: the fields' areas must add up to the
// diagram's, and every point off the boundaries must lie in exactly one field.
void tst_spinel_indices::fields_tile_each_diagram()
{
    QFETCH(int, diagram);
    QFETCH(double, area);

    const field_diagram which = field_diagram(diagram);
    const field_table table = fields_of(which);
    double area_sum = 0.0;
    for (int f = 0; f < table.count; ++f) {
        const classification_field &field = table.fields[f];
        double twice_area = 0.0;
        for (int i = 0; i < field.vertex_count; ++i) {
            const field_vertex &a = field.vertices[i];
            const field_vertex &b = field.vertices[(i + 1) % field.vertex_count];
            twice_area += a.x * b.y - b.x * a.y;
            if (which == field_diagram::cr_al_fe3)
                QCOMPARE(a.x + a.y + a.z, 100.0);
        }
        QVERIFY2(twice_area != 0.0, field.name);
        area_sum += std::abs(twice_area) / 2.0;
    }
    QCOMPARE(area_sum, area);

    // Grid points off every boundary (the boundaries lie on multiples of 12.5 and on Cr = Al).
    for (double x = 1.1; x < 100.0; x += 3.7) {
        for (double y = 0.3; y < 100.0; y += 3.7) {
            if (which == field_diagram::cr_al_fe3 && x + y >= 100.0)
                continue;
            int containing = 0;
            for (int f = 0; f < table.count; ++f)
                containing += field_contains(table.fields[f], x, y) ? 1 : 0;
            QVERIFY2(
                containing == 1,
                qPrintable(
                    QStringLiteral("(%1, %2) lies in %3 fields").arg(x).arg(y).arg(containing)));
        }
    }
}

void tst_spinel_indices::points_without_a_field()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(field_containing(field_diagram::cr_al_fe3, nan, 10.0), -1);
    QCOMPARE(field_containing(field_diagram::fe_bivariate, 10.0, inf), -1);
    // Outside the triangle (Cr + Al above 100) and outside the square.
    QCOMPARE(field_containing(field_diagram::cr_al_fe3, 60.0, 60.0), -1);
    QCOMPARE(field_containing(field_diagram::cr_al_fe3, -0.1, 50.0), -1);
    // Farther than the tolerance off the Cr-Al side (7e-9 per cent).
    QCOMPARE(field_containing(field_diagram::cr_al_fe3, 50.0 + 1e-8, 50.0), -1);
    QCOMPARE(field_containing(field_diagram::fe_bivariate, 100.5, 50.0), -1);
    QCOMPARE(QString(field_name(field_diagram::fe_bivariate, -1)), QString());
    QCOMPARE(QString(field_name(field_diagram::fe_bivariate, 9)), QString());
}

QTEST_APPLESS_MAIN(tst_spinel_indices)
#include "tst_spinel_indices.moc"
