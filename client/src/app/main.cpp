// The program's entry point.
#include "client/src/app/app.hpp"

int main() {
    return dunavrel_client::app::run();
}
