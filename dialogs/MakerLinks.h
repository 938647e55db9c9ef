#pragma once
// The web page and e-mail address the program points to: the loom maker's (the about box's
// two link lines) and the program maker's (the main window's logo). Kept here, in one place,
// on the reserved example domain.

#include <QString>

namespace tissage::links {

inline const QString LoomMakerWebPage = QStringLiteral("https://www.example.com/");
inline const QString LoomMakerWebCaption = QStringLiteral("www.example.com");
inline const QString LoomMakerMail = QStringLiteral("info@example.com");
inline const QString ProgramMakerWebPage = QStringLiteral("https://www.example.com/tissage/");
// The subject of the e-mail the about box starts.
inline const QString MailSubject = QStringLiteral("Vélo");

// "mailto:" address "?Subject=" subject, the subject percent-encoded as UTF-8 so that accents,
// blanks, '&' and '#' reach the mail program as typed.
QString mailLink(const QString& address, const QString& subject);

// The about box's e-mail line target.
inline QString loomMakerMailLink() { return mailLink(LoomMakerMail, MailSubject); }

} // namespace tissage::links
