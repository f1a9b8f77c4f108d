#include "ui/DeferredIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace tapergcode {

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QString themeName, QStyle::StandardPixmap fallback)
        : ThemeName_(std::move(themeName)), Fallback_(fallback)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // Never null: both the theme and the style have a picture for each name.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!Resolved_) {
            Resolved_ = QIcon::fromTheme(ThemeName_, QApplication::style()->standardIcon(Fallback_));
        }
        return *Resolved_;
    }

    QString ThemeName_;
    QStyle::StandardPixmap Fallback_;
    std::optional<QIcon> Resolved_;
};

} // namespace

QIcon DeferredThemeIcon(const char* themeName, QStyle::StandardPixmap fallback)
{
    return QIcon(new DeferredIconEngine(QString::fromLatin1(themeName), fallback));
}

} // namespace tapergcode
