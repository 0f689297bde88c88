#pragma once
// The project as it saves, for tests that compare it before and after a command: less its
// windows' own records (where each frame sits, the scale, the part of the garden shown: how
// the user looks) and the number of the window active last. Layers, settings, numbering,
// elements and every other record stay in.
#include <QByteArray>
#include <QString>
#include <utility>

#include "core/Stream.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"

namespace UlozenyProjekt {

inline QByteArray BezOken(tProjekt &p) {
    const int32_t minule = std::exchange(p.MinuleOkno, 0);
    TMemoryStream m;
    p.Put(m);
    p.MinuleOkno = minule;
    QByteArray b = m.Data();
    const tTvurceOken &t = SouborProjektu::TvurceOken();
    TMemoryStream s;
    WriteValue<int32_t>(s, int32_t(p.Okna().size()));
    for (IFormularOkna *o : p.Okna()) {
        WriteValue<int16_t>(s, t.Kod(o));
        t.Put(o, s);
    }
    const QByteArray okna = s.Data();
    if (const qsizetype i = b.indexOf(okna); i >= 0) b.remove(i, okna.size());
    return b;
}

// Where two saves first differ, for a failure's text.
inline QString Rozdil(const QByteArray &a, const QByteArray &b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return QStringLiteral("%1 bytes against %2, first difference at byte %3").arg(a.size()).arg(b.size()).arg(i);
}

} // namespace UlozenyProjekt
