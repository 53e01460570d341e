// The program's entry point.
#include "client/src/app.hpp"

int main() {
    return dunavrel_client::run();
}
