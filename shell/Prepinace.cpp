/*
 * Scans the parameters for a question about the program and builds the text that answers it. Dotaz
 * turns the list into one enum value, and Odpoved maps that value to a string, taking the version
 * from VerzeProgramuText. Neither prints anything nor keeps state, so the caller does the output.
 */
#include "shell/Prepinace.h"

#include "shell/Prom.h"

using namespace Qt::StringLiterals;

namespace Prepinace {

tDotaz Dotaz(const QStringList &parametry) {
    for (qsizetype i = 0; i < parametry.size(); ++i) {
        const QString p = parametry.at(i).trimmed();
        if (!p.startsWith(u'-')) continue;
        const QString jmeno = p.mid(1);
        // Only the bare letter takes the next parameter: "-D --help" asks nothing, as "--help" is
        // then the folder, while "-Dfolder" carries its own value and skips nothing.
        if (jmeno.compare(u"C"_s, Qt::CaseInsensitive) == 0 || jmeno.compare(u"D"_s, Qt::CaseInsensitive) == 0) {
            ++i;  // its folder follows
            continue;
        }
        // Unlike the folder letters, these are compared with letter case, so "-H" is no question.
        if (p == u"--help"_s || p == u"-h"_s || p == u"-?"_s) return tDotaz::Napoveda;
        if (p == u"--version"_s) return tDotaz::Verze;
    }
    return tDotaz::Zadny;
}

QString Odpoved(tDotaz dotaz) {
    switch (dotaz) {
    case tDotaz::Zadny: return {};
    case tDotaz::Verze: return u"Hortana %1\n"_s.arg(VerzeProgramuText());
    case tDotaz::Napoveda:
        return u"Použití: hortana [přepínače] [projekt.prj ...]\n"
               u"\n"
               u"Hortana %1 - projektování zahrad a sadových úprav.\n"
               u"Projekty uvedené na příkazovém řádku se po spuštění otevřou (relativní název se hledá\n"
               u"ve složce, odkud byl program spuštěn, jinak ve složce projektů). Běží-li program již,\n"
               u"předá mu druhé spuštění své parametry a skončí.\n"
               u"\n"
               u"Přepínače začínají znakem \"-\" (\"/\" začíná absolutní cestu, nikdy přepínač):\n"
               u"  -D <složka>, -D:<složka>, -d<složka>\n"
               u"                 datová složka (relativní vůči složce, odkud byl program spuštěn);\n"
               u"                 neexistující složka se nepoužije\n"
               u"  -C <složka>    složka, kde se Config.dat hledá nejdříve a kam se ukládá\n"
               u"  -Potlacit3D    prostorová okna (axonometrie, perspektiva) zůstanou zavřená\n"
               u"  --help, -h     vypíše tuto nápovědu a skončí\n"
               u"  --version      vypíše verzi programu a skončí\n"_s.arg(VerzeProgramuText());
    }
    // Reached only by a value outside the enum, since each named one returns above.
    return {};
}

} // namespace Prepinace
