#pragma once

#include <QLabel>

namespace tapergcode {

// A one-line label that never grows: a text too long for it is drawn cut
// short with an ellipsis, its lines joined, while text() and the tooltip
// keep it whole. The status bar stays one line, and nothing below it jumps.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tapergcode
