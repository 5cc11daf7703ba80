#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("ORB7-Zeichengenerator-Entwurf");
    window.show();
    app.exec();
    return 0;
}
