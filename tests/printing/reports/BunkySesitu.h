#pragma once
// A report exported to a workbook through the preview's own button, and the cells of the
// sheet read back as a spreadsheet reads them (openpyxl for XLSX, odfpy for ODS): one row a
// list of cells, a number as a double, a text as a string, an empty cell invalid.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "printing/reports/ui/NahledSestavy.h"

using tRadekSesitu = std::vector<QVariant>;

inline std::vector<tRadekSesitu> BunkySesitu(const QString &soubor) {
    static const char *kCteni = R"(
import json, sys
rows = []
if sys.argv[1].endswith(".xlsx"):
    import openpyxl
    for ws in openpyxl.load_workbook(sys.argv[1]).worksheets:
        for r in ws.iter_rows():
            rows.append([c.value if isinstance(c.value, (int, float)) or c.value is None else str(c.value) for c in r])
else:
    from odf.opendocument import load
    from odf import table, text, teletype
    d = load(sys.argv[1])
    for t in d.spreadsheet.getElementsByType(table.Table):
        for r in t.getElementsByType(table.TableRow):
            cells = []
            for c in r.getElementsByType(table.TableCell):
                n = int(c.getAttribute("numbercolumnsrepeated") or 1)
                if c.getAttribute("valuetype") == "float":
                    v = float(c.getAttribute("value"))
                else:
                    v = "\n".join(teletype.extractText(p) for p in c.getElementsByType(text.P)) or None
                cells += [v] * n
            rows.append(cells)
print(json.dumps(rows))
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kCteni), soubor});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        ADD_FAILURE() << "the sheet cannot be read: " << p.readAllStandardError().toStdString();
        return {};
    }
    std::vector<tRadekSesitu> radky;
    for (const QJsonValue &r : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        tRadekSesitu radek;
        for (const QJsonValue &c : r.toArray())
            radek.push_back(c.isDouble() ? QVariant(c.toDouble()) : c.isString() ? QVariant(c.toString()) : QVariant());
        radky.push_back(radek);
    }
    return radky;
}

// The cell of a row at a column; invalid beyond the row's end.
inline QVariant Bunka(const tRadekSesitu &r, int sloupec) {
    return sloupec >= 0 && size_t(sloupec) < r.size() ? r[size_t(sloupec)] : QVariant();
}

// The column of a text in a row; -1 where the row does not hold it.
inline int SloupecTextu(const tRadekSesitu &r, const QString &text) {
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].typeId() == QMetaType::QString && r[i].toString().trimmed() == text) return int(i);
    return -1;
}

// The export button of the preview's toolbar clicked with the pointer, the file dialog
// answered with the given file.
inline void ExportujTlacitkem(TNahledSestavyForm &f, TNahledSestavyForm::tExport druh, const QString &soubor) {
    const auto stary = TNahledSestavyForm::NastavDialogSouboru([soubor](const QString &, const QString &) { return soubor; });
    bool kliknuto = false;
    for (QToolBar *lista : f.findChildren<QToolBar *>())
        if (auto *b = qobject_cast<QToolButton *>(lista->widgetForAction(f.aExport[int(druh)]))) {
            QTest::mouseClick(b, Qt::LeftButton);
            kliknuto = true;
            break;
        }
    TNahledSestavyForm::NastavDialogSouboru(stary);
    EXPECT_TRUE(kliknuto) << "no button for the export";
}
