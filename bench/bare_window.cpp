// A bare Qt window of the program's size with a menu bar and a status bar: what start-up
// time and memory of orb7zg are compared with.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("bare");
    for (const char* title : {"&Datei", "B&earbeiten", "&Bildschirm", "&Zeichensatz"})
        window.menuBar()->addMenu(title)->addAction("-");
    window.menuBar()->addAction("&Fotografieren");
    window.menuBar()->addAction("&Hilfe");
    auto* client = new QWidget(&window);
    client->setFixedSize(780, 390);
    window.setCentralWidget(client);
    window.statusBar()->addWidget(new QLabel("bare"), 1);
    window.show();
    return app.exec();
}
