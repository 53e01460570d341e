// The program's entry point.
#include "client/src/program/app/app.hpp"

int main() {
    return dunavrel_client::app::run();
}
