// The local server's form reader, called as the client calls it: the bytes are the body of a form post to
// the bootstrap page (plain fields) and to a game-server page (packed fields). Whatever the body, the
// server answers with a status of its own (never the HTTP library's 500 for a handler that threw) and
// goes on serving.
#include <httplib.h>

#include <memory>
#include <string>

#include "DevServer.h"
#include "fuzz/FuzzTargets.h"

namespace {

struct Server {
    devserver::DevServer server;
    std::unique_ptr<httplib::Client> client;
    Server() {
        std::string error;
        fuzz::FuzzCheck(server.Start(devserver::DevServer::Options{}, &error), "devserver did not start: " + error);
        client = std::make_unique<httplib::Client>(server.BaseUrl());
        client->set_keep_alive(true);
        // The client writes the head and the body apart: without this the body waits for the server's
        // delayed acknowledgement of the head, some 40 ms an input.
        client->set_tcp_nodelay(true);
        client->set_read_timeout(10, 0);
    }
};

void Post(httplib::Client& client, const char* path, const std::string& body) {
    httplib::Result res = client.Post(path, body, "application/x-www-form-urlencoded");
    fuzz::FuzzCheck(static_cast<bool>(res), std::string(path) + ": no answer");
    if (res) fuzz::FuzzCheck(res->status != 500, std::string(path) + ": the handler threw");
}

}  // namespace

int FuzzDevServerForm(const uint8_t* data, size_t size) {
    static Server s;  // one server for the whole run: starting one per input would measure only that
    const std::string body(reinterpret_cast<const char*>(data), size);
    Post(*s.client, "/Server.aspx", body);
    Post(*s.client, "/ms1/Server77.aspx", body);
    return 0;
}
