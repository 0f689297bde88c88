#pragma once
// The clipboard format of plan elements: an element-list stream under our own MIME type.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

class TMemoryStream;
class tProjekt;
class tPrvky;
class tExterniTextury;
class tDefiniceVlastnichTextur;

namespace SchrankaPrvku {
// Element data larger than this are refused before they are read.
inline constexpr int64_t kMaxVelikostDat = int64_t(256) * 1024 * 1024;
QString FormatPrvku();
// The clipboard's element data into the stream (rewound); false when it holds none. Data
// over the limit raise ExHortana with the message for the user.
bool NactiData(TMemoryStream &cil, int64_t maxVelikost = kMaxVelikostDat);
QString FormatTextur();
// The user textures the elements show, with their pictures, as they go on the clipboard
// beside the elements (under FormatTextur); empty when they show none.
QByteArray TexturyPrvku(tProjekt &projekt, tPrvky &prvky);
// The same for the given set of used textures (of objects copied inside a dialog).
QByteArray Textury(tProjekt &projekt, tExterniTextury &pouzite);
// The user textures on the clipboard (under FormatTextur) into cil; nothing when it holds
// none. Damaged or oversized data raise ExHortana with the message for the user: a paste reads
// them before it changes anything.
void NactiTextury(tDefiniceVlastnichTextur &cil);
// Runs a read of the clipboard's data for a paste: damaged data (another program's, or cut
// short) are an error of the command, shown and written to the event log, and give false, as
// does a read that finds nothing to paste.
bool Precti(const std::function<bool()> &cteni);
// Read textures that neither the user's list nor the project knows become the project's own
// (taken out of prisle).
void PrevezmiTextury(tProjekt &projekt, tDefiniceVlastnichTextur &prisle);
} // namespace SchrankaPrvku
