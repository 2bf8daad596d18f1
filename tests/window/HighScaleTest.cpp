// On a screen at twice the scale the tool buttons show pictures drawn at twice the size, not
// the small ones enlarged; at the normal scale they show the small ones.
#include "support/FormHarness.h"

#include "platform/TImageList.h"

#include <QIcon>
#include <QImage>
#include <QToolButton>

namespace {

QImage Drawn(const QString& file)
{
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(HighScale, EveryToolPictureHasItsOwnDrawingAtTwiceTheScale)
{
    FormHarness form(false);
    for (int i = 0; i < 14; ++i) {
        const QString name = QString(":/images/tool%1").arg(i, 2, 10, QChar('0'));
        const QIcon picture = form->ImageList1->Get(i);
        const QImage doubled = picture.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(doubled.size(), QSize(32, 32)) << name.toStdString();
        EXPECT_EQ(doubled, Drawn(name + "@2x.png")) << name.toStdString();
        const QImage normal = picture.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(normal, Drawn(name + ".png")) << name.toStdString();
    }
}

} // namespace
