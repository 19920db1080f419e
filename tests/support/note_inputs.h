#pragma once

// One analysis file for each note or warning about columns and values that the formula leaves
// out or uses as given, with every message its run gives, in order: the app and tolvane-batch
// must both say them word for word, each once. Every file names all fourteen oxides and the
// sample column but the one whose note says no FeO column is there.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct note_input {
    const char *name;
    QByteArray bytes;
    QStringList messages;
};

inline QVector<note_input> note_inputs()
{
    const QByteArray header = "sample,SiO2,TiO2,Al2O3,Cr2O3,V2O3,Fe2O3,FeO,MnO,MgO,CaO,ZnO,NiO,"
                              "Na2O,K2O";
    const QByteArray chromite_start = "Chr-1,0.05,0.31,14.2,52.1,0.2,0,22.6,0.3,";
    const QByteArray chromite_end = ",0,0.1,0.1,0,0";
    const QByteArray chromite = chromite_start + "9.8" + chromite_end;
    return {
        {"total iron beside FeO and Fe2O3",
         header + ",FeOt\n" + chromite + ",22.6\n",
         {"Note: column FeOt not used: FeO and Fe2O3 are given."}},
        {"oxides the formula does not use",
         header + ",CoO,Nb2O5\n" + chromite + ",0.02,0.1\n",
         {"Note: columns not used in the formula: CoO, Nb2O5."}},
        {"a second MgO column",
         header + ",MgO\n" + chromite + ",9.9\n",
         {"Note: a second MgO column (column 16) was not used."}},
        {"a negative value",
         header + "\n" + chromite_start + "-0.05" + chromite_end + "\n",
         {"Warning: 1 negative value(s) were used as given, the first at line 2 in column MgO "
          "(-0.05)."}},
        {"Fe2O3 the only iron column",
         "sample,SiO2,TiO2,Al2O3,Cr2O3,V2O3,Fe2O3,MnO,MgO,CaO,ZnO,NiO,Na2O,K2O\n"
         "Mag-1,0.1,0.2,0.4,0.1,0.3,68.5,0.2,0.5,0,0,0,0,0\n",
         {"Warning: Incomplete data. \nNo values for the following elements have been found in "
          "the input file.\n  FeO\nIf you included values for these elements, please check for "
          "spelling errors.",
          "Note: Fe2O3 is the only iron column and is read as ferric iron; a column of total "
          "iron as Fe2O3 is read when headed Fe2O3T."}},
        {"NaN in a cell",
         header + "\n" + chromite_start + "NaN" + chromite_end + "\n",
         {"Warning: 1 cell(s) hold NaN or infinity, which leaves their samples' results "
          "undefined, the first at line 2 in column MgO (NaN)."}},
    };
}
