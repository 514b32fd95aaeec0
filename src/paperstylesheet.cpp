/*
 * Builds the text browsers' style sheet: always white with fixed margins, plus a background image
 * only for choices 1 to 3, so (true, 5) keeps the positioning but shows no image.
 */
#include "paperstylesheet.h"

QString paperStyleSheet(bool useBackgroundImage, int backgroundImage)
{
    QString sheet = QStringLiteral("QTextBrowser { margin: 5px; padding: 3px; background-color: white;");
    if (useBackgroundImage) {
        if (backgroundImage >= 1 && backgroundImage <= 3)
            sheet += QStringLiteral(" background-image: url(:/images/paper_bg-%1.png);").arg(backgroundImage);
        sheet += QStringLiteral(" background-origin: content; background-position: top left;");
    }
    return sheet + QLatin1Char('}');
}
