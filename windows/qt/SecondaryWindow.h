// What the About and Authors dialogs share: a top-level window of its own,
// kept above the window that owns it, hidden rather than destroyed when
// closed, and a FormClose handler that runs however the user closes it.
#pragma once

#include <QWidget>

class SecondaryWindow : public QWidget {
    Q_OBJECT

public:
    // The owner is the window the dialog disables while it is shown.
    explicit SecondaryWindow(QWidget& owner);

public Q_SLOTS:
    // Enables the owner again.
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget& owner_;
    bool shownBefore_ = false;
};
