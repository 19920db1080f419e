#include "analysis_support.h"

#include "chemistry/oxide_table.h"
#include "chemistry/sample.h"
#include "chemistry/spinel_indices.h"
#include "chemistry/spinel_species.h"

#include <QtTest>

#include <limits>

// The mineral species named from a spinel's cations: the dominant valency, then the dominant
// trivalent or tetravalent cation, then the dominant divalent cation.
class tst_spinel_species : public QObject
{
    Q_OBJECT

private slots:
    void species_of_analyses_data();
    void species_of_analyses();
    void no_species_data();
    void no_species();
};

namespace
{

using cation_amounts = QVector<QPair<int, double>>;

// The analysis (wt.%) holding `amounts` cations of each slot: the chemistry normalises the
// cations to 3, and a ferric iron given as Fe2O3 is taken as given.
oxide_values analysis_of(const cation_amounts &amounts)
{
    const oxide_table table;
    oxide_values analysis;
    for (int i = 0; i < oxide_values::slot_count; ++i)
        analysis.set_value(i, 0.0);
    for (const auto &amount : amounts) {
        const oxide_record &record = table.record(amount.first);
        analysis.set_value(amount.first, amount.second / record.cations * record.oxide_mass);
    }
    return analysis;
}

} // namespace

void tst_spinel_species::species_of_analyses_data()
{
    QTest::addColumn<cation_amounts>("amounts"); // per formula unit of 3 cations
    QTest::addColumn<QString>("species");

    // Each species beside other cations, so that dominance, not purity, names it.
    const struct {
        const char *species;
        cation_amounts amounts;
    } rows[] = {
        {"spinel", {{MgO, 0.7}, {FeO, 0.3}, {Al2O3, 1.6}, {Cr2O3, 0.4}}},
        {"hercynite", {{FeO, 0.6}, {MgO, 0.4}, {Al2O3, 1.8}, {Fe2O3, 0.2}}},
        {"galaxite", {{MnO, 0.8}, {FeO, 0.2}, {Al2O3, 2.0}}},
        {"gahnite", {{ZnO, 0.9}, {MgO, 0.1}, {Al2O3, 1.9}, {Fe2O3, 0.1}}},
        {"magnesiochromite", {{MgO, 0.6}, {FeO, 0.4}, {Cr2O3, 1.3}, {Al2O3, 0.7}}},
        {"chromite", {{FeO, 0.7}, {MgO, 0.3}, {Cr2O3, 1.5}, {Al2O3, 0.3}, {Fe2O3, 0.2}}},
        {"manganochromite", {{MnO, 0.6}, {FeO, 0.4}, {Cr2O3, 2.0}}},
        {"zincochromite", {{ZnO, 0.8}, {FeO, 0.2}, {Cr2O3, 2.0}}},
        {"nichromite", {{NiO, 0.7}, {MgO, 0.3}, {Cr2O3, 1.8}, {Al2O3, 0.2}}},
        {"magnesioferrite", {{MgO, 0.8}, {FeO, 0.2}, {Fe2O3, 2.0}}},
        {"magnetite", {{FeO, 1.0}, {Fe2O3, 1.9}, {Cr2O3, 0.1}}},
        {"jacobsite", {{MnO, 0.7}, {FeO, 0.3}, {Fe2O3, 2.0}}},
        {"franklinite", {{ZnO, 0.6}, {MnO, 0.2}, {FeO, 0.2}, {Fe2O3, 2.0}}},
        {"trevorite", {{NiO, 0.9}, {FeO, 0.1}, {Fe2O3, 2.0}}},
        {"magnesiocoulsonite", {{MgO, 1.0}, {V2O3, 1.8}, {Cr2O3, 0.2}}},
        {"coulsonite", {{FeO, 1.0}, {V2O3, 2.0}}},
        {"vuorelainenite", {{MnO, 0.8}, {FeO, 0.2}, {V2O3, 1.8}, {Cr2O3, 0.2}}},
        {"qandilite", {{MgO, 1.5}, {FeO, 0.3}, {TiO2, 0.8}, {Al2O3, 0.4}}},
        {"ulv\xc3\xb6spinel", {{FeO, 1.7}, {MgO, 0.2}, {TiO2, 0.9}, {Fe2O3, 0.2}}},
    };
    for (const auto &row : rows)
        QTest::newRow(row.species) << row.amounts << QString::fromUtf8(row.species);

    // Either side of Ti + Si = (Al + Cr + Fe3 + V)/2, along two joins: Fe2TiO4-Fe3O4 (x Fe2TiO4:
    // Fe2 1 + x, Ti x, Fe3 2 - 2x) and Mg2TiO4-MgAl2O4.
    QTest::newRow("51 % Fe2TiO4 in magnetite: 4-2")
        << cation_amounts{{FeO, 1.51}, {TiO2, 0.51}, {Fe2O3, 0.98}}
        << QString::fromUtf8("ulv\xc3\xb6spinel");
    QTest::newRow("49 % Fe2TiO4 in magnetite: 2-3")
        << cation_amounts{{FeO, 1.49}, {TiO2, 0.49}, {Fe2O3, 1.02}} << "magnetite";
    QTest::newRow("51 % Mg2TiO4 in spinel: 4-2")
        << cation_amounts{{MgO, 1.51}, {TiO2, 0.51}, {Al2O3, 0.98}} << "qandilite";
    QTest::newRow("49 % Mg2TiO4 in spinel: 2-3")
        << cation_amounts{{MgO, 1.49}, {TiO2, 0.49}, {Al2O3, 1.02}} << "spinel";
    // Total iron as FeO: the charge balance makes the ferric iron that names it.
    QTest::newRow("Fe3O4 given as FeO") << cation_amounts{{FeO, 3.0}} << "magnetite";
}

void tst_spinel_species::species_of_analyses()
{
    QFETCH(cation_amounts, amounts);
    QFETCH(QString, species);

    const spinel_indices indices = indices_of(sample(analysis_of(amounts)));
    QCOMPARE(QString::fromUtf8(spinel_species_name(indices.species)), species);
}

void tst_spinel_species::no_species_data()
{
    // Cations per formula unit, set directly so that ties are exact.
    QTest::addColumn<cation_amounts>("cations");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("tie Mg = Fe2") << cation_amounts{{MgO, 0.5}, {FeO, 0.5}, {Al2O3, 2.0}};
    QTest::newRow("tie Al = Cr") << cation_amounts{{MgO, 1.0}, {Al2O3, 1.0}, {Cr2O3, 1.0}};
    QTest::newRow("tie of valencies: Ti = (Fe3)/2")
        << cation_amounts{{FeO, 1.5}, {TiO2, 0.5}, {Fe2O3, 1.0}};
    QTest::newRow("NiAl2O4: no approved species") << cation_amounts{{NiO, 1.0}, {Al2O3, 2.0}};
    QTest::newRow("ZnV2O4: no approved species") << cation_amounts{{ZnO, 1.0}, {V2O3, 2.0}};
    QTest::newRow("Mn2TiO4: no approved species") << cation_amounts{{MnO, 2.0}, {TiO2, 1.0}};
    QTest::newRow("Ca dominant") << cation_amounts{{CaO, 0.6}, {MgO, 0.4}, {Al2O3, 2.0}};
    QTest::newRow("Mg2SiO4: a silicate") << cation_amounts{{MgO, 2.0}, {SiO2, 1.0}};
    QTest::newRow("no cations") << cation_amounts{};
    QTest::newRow("NaN cation") << cation_amounts{{MgO, 1.0}, {Al2O3, 2.0}, {ZnO, nan}};
}

void tst_spinel_species::no_species()
{
    QFETCH(cation_amounts, cations);

    cation_values values;
    for (int i = 0; i < cation_values::slot_count; ++i)
        values.set_value(i, 0.0);
    for (const auto &cation : cations)
        values.set_value(cation.first, cation.second);
    QCOMPARE(spinel_species_of(values), -1);
    QCOMPARE(spinel_species_name(spinel_species_of(values)), "");
}

QTEST_APPLESS_MAIN(tst_spinel_species)
#include "tst_spinel_species.moc"
