// fixture_pdf FILE: writes the PDF that standard input describes, for the
// Python tests: {"pages": [["paragraph", ...], ...], "password": "..."}
// ("password" optional: AES-256 when given).
#include "PdfFixture.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: fixture_pdf FILE < description.json\n", stderr);
        return 2;
    }
    const nlohmann::json description = nlohmann::json::parse(std::cin);
    fixture::PdfSpec drawing;
    drawing.pages = description.at("pages").get<std::vector<std::vector<std::string>>>();
    if (description.contains("password")) {
        drawing.encryption = fixture::Encryption::Aes256;
        drawing.userPassword = description["password"].get<std::string>();
    }
    return fixture::writePdf(argv[1], drawing) ? 0 : 1;
}
