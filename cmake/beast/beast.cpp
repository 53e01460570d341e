// The non-template code of Asio (with its TLS streams) and of Beast, for every user of them.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
#include <boost/beast/src.hpp>
