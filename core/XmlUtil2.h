#pragma once
// Short ways into a parsed XML document for the program's XML readers: a node by a path of
// element names, a node's text or an attribute with a default, the values of repeated
// elements, cleaning control bytes out of raw XML, and the text encoding of raw XML.
// Nothing here changes a document; a missing node is never an error.
#include <QDomNode>
#include <QString>
#include <QStringList>

class TStream;
class TMemoryStream;

namespace XmlUtil2 {

// The node at the path below the node ("Capability\Request\GetMap"), or a null node. Names
// are compared without a namespace prefix and without regard to the case of ASCII letters;
// of several children of one name the first in document order is taken.
QDomNode NajdiUzel(const QDomNode &uzel, const QString &cesta);
// The text of the node at the path, or the default when there is none or it is empty.
QString DejHodnotu(const QDomNode &uzel, const QString &cesta, const QString &vychozi);
// The text of the node itself, or the default.
QString DejHodnotuUzlu(const QDomNode &uzel, const QString &vychozi);
// Appends the texts of all child elements of the name to the list (empty ones skipped).
void DejHodnoty(const QDomNode &uzel, const QString &nazev, QStringList *seznam);
// The attribute of the node at the path (of the node itself for an empty path), or the default.
QString DejAtribut(const QDomNode &uzel, const QString &cesta, const QString &atribut, const QString &vychozi);
// Every byte 0..31 other than LF and CR becomes a space, in place.
void OpravRidiciZnaky(TMemoryStream *stream);

// Code pages of encodings the platform gives as shared objects.
inline constexpr int kKodovaniAnsi = 0;  // the system's 8-bit code page
inline constexpr int kKodovaniUtf8 = 65001;
inline constexpr int kKodovaniUtf16Le = 1200;
inline constexpr int kKodovaniUtf16Be = 1201;
// The code page of the XML in the stream from its position: a byte-order mark, else the
// encoding named in the prolog within the first 96 bytes (the table of names), else ANSI.
// vlastni tells whether the encoding came from the table (the caller would own its object).
// The stream's position is unchanged afterwards.
int ZjistiKodovani(TStream &stream, bool &vlastni);
// The code page of an encoding name of the table (upper case), or -1.
int KodovaStrankaJmena(const QString &nazev);
// Decodes raw XML bytes of the code page that ZjistiKodovani gave. The Unicode forms and the
// encodings of the table are decoded as they are named; ANSI, and a code page no decoder here
// knows, as the system's 8-bit page of the program's users (Windows-1250). False when the
// bytes are not valid in a Unicode form.
bool DekodujText(int stranka, const QByteArray &bajty, QString &text);
// The local name of a node: its name without a namespace prefix.
QString LokalniJmeno(const QDomNode &uzel);

}  // namespace XmlUtil2
