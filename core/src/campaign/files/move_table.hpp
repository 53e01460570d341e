// The keys of every boss move kind, in declared order: name, field, and default when optional.
// The reader, the key lists of its messages and its array-form lengths all come from here.
#pragma once

#include "core/src/campaign/files/move_def.hpp"

namespace dunavrel_core::file {

// clang-format off

template <> inline constexpr auto MOVE_KIND<Investida> = kind("Investida",
    need("aviso", &Investida::aviso), need("velocidade", &Investida::velocidade));
// With a single key here, an array such as the tag plus two values has 2 given against 1 listed,
// and read_kind refuses it with "1 element in sequence", in the singular.
template <> inline constexpr auto MOVE_KIND<Atordoada> = kind("Atordoada",
    need("duracao", &Atordoada::duracao));
template <> inline constexpr auto MOVE_KIND<Chuva> = kind("Chuva",
    need("sombras", &Chuva::sombras), need("aviso", &Chuva::aviso));
// The order of the rows is the order in which read_kind hands the keys to the Record, so moving a
// key changes which array position feeds it, while table files, matched by name, read as before.
template <> inline constexpr auto MOVE_KIND<Invocar> = kind("Invocar",
    need("inimigo", &Invocar::inimigo), need("limite", &Invocar::limite),
    need("aviso", &Invocar::aviso));
template <> inline constexpr auto MOVE_KIND<Pausa> = kind("Pausa",
    need("duracao", &Pausa::duracao));
// With this many keys the pairing matters most: the quoted name is what the file must say, the
// member pointer is where the value lands, and nothing compares the two. Two pointers of the same
// type swapped by mistake would still compile.
template <> inline constexpr auto MOVE_KIND<Plantar> = kind("Plantar",
    need("intervalo", &Plantar::intervalo), need("fogo", &Plantar::fogo),
    need("vesko", &Plantar::vesko), need("riso", &Plantar::riso), need("tonto", &Plantar::tonto),
    need("velocidade", &Plantar::velocidade), need("perto", &Plantar::perto),
    need("longe", &Plantar::longe));
// `tipo` is not listed, here or in the other kinds, because read_kind skips it in a table and
// starts after the tag in an array.
template <> inline constexpr auto MOVE_KIND<Sumir> = kind("Sumir",
    need("duracao", &Sumir::duracao), need("aviso", &Sumir::aviso),
    need("dinamites", &Sumir::dinamites), need("fogo", &Sumir::fogo),
    need("vesko", &Sumir::vesko), need("visivel", &Sumir::visivel));
template <> inline constexpr auto MOVE_KIND<Barris> = kind("Barris",
    need("cada", &Barris::cada));
template <> inline constexpr auto MOVE_KIND<Andar> = kind("Andar",
    need("duracao", &Andar::duracao), need("velocidade", &Andar::velocidade));
// The number of rows is also the upper limit of the array form: after the tag, 4 values fit this
// kind and a fifth gives "4 elements in sequence".
template <> inline constexpr auto MOVE_KIND<Garra> = kind("Garra",
    need("aviso", &Garra::aviso), need("largura", &Garra::largura),
    need("alcance", &Garra::alcance), need("recuperacao", &Garra::recuperacao));
template <> inline constexpr auto MOVE_KIND<Cristais> = kind("Cristais",
    need("celulas", &Cristais::celulas), need("aviso", &Cristais::aviso));
template <> inline constexpr auto MOVE_KIND<Giro> = kind("Giro",
    need("aviso", &Giro::aviso), need("duracao", &Giro::duracao), need("janela", &Giro::janela));
// The last argument of opt is the fallback, which read_kind stores in the field before the Record
// reads anything. A table without `inverte_em` or `morde_em` therefore ends with 0 there, whatever
// default the struct itself declares.
template <> inline constexpr auto MOVE_KIND<Abrir> = kind("Abrir",
    need("aviso", &Abrir::aviso), need("duracao", &Abrir::duracao),
    opt("inverte_em", &Abrir::inverte_em, 0), opt("morde_em", &Abrir::morde_em, 0));
// The fallback is cast to the field's own type, so false serves a flag the way 0 or 1 serves a
// number. read_kind applies it to arithmetic fields alone; a text made optional would not receive
// one.
template <> inline constexpr auto MOVE_KIND<Mordida> = kind("Mordida",
    need("celulas", &Mordida::celulas), need("aviso", &Mordida::aviso),
    opt("esteiras", &Mordida::esteiras, false));
template <> inline constexpr auto MOVE_KIND<Bote> = kind("Bote",
    need("aviso", &Bote::aviso), need("subida", &Bote::subida),
    need("esmagado", &Bote::esmagado), need("alcance", &Bote::alcance),
    need("velocidade", &Bote::velocidade));
template <> inline constexpr auto MOVE_KIND<Comer> = kind("Comer",
    need("aviso", &Comer::aviso), need("duracao", &Comer::duracao),
    need("velocidade", &Comer::velocidade));
template <> inline constexpr auto MOVE_KIND<Estacao> = kind("Estacao",
    need("duracao", &Estacao::duracao));
// The key `troca` is an optional flag of this kind and has no tie to the separate kind Troca; key
// names only need to make sense within their own kind.
template <> inline constexpr auto MOVE_KIND<Partida> = kind("Partida",
    need("aviso", &Partida::aviso), need("velocidade", &Partida::velocidade),
    opt("troca", &Partida::troca, false));
template <> inline constexpr auto MOVE_KIND<Vapor> = kind("Vapor",
    need("aviso", &Vapor::aviso), need("duracao", &Vapor::duracao));
template <> inline constexpr auto MOVE_KIND<Caldeira> = kind("Caldeira",
    need("duracao", &Caldeira::duracao));
// Only `agarra_em` may be left out, and it then reads as 0; a table without `aviso` or `duracao`
// is an error.
template <> inline constexpr auto MOVE_KIND<Olho> = kind("Olho",
    need("aviso", &Olho::aviso), need("duracao", &Olho::duracao),
    opt("agarra_em", &Olho::agarra_em, 0));
template <> inline constexpr auto MOVE_KIND<Agarrao> = kind("Agarrao",
    need("aviso", &Agarrao::aviso), need("descanso", &Agarrao::descanso),
    need("recuo", &Agarrao::recuo), need("maos", &Agarrao::maos));
template <> inline constexpr auto MOVE_KIND<Troca> = kind("Troca",
    need("aviso", &Troca::aviso));
template <> inline constexpr auto MOVE_KIND<Varredura> = kind("Varredura",
    need("aviso", &Varredura::aviso), need("velocidade", &Varredura::velocidade));
// The member `voo` is also a key of Pulo, but the pointers are typed by their struct, so a row
// copied from one kind to another has to change its pointer as well as its name.
template <> inline constexpr auto MOVE_KIND<Salto> = kind("Salto",
    need("aviso", &Salto::aviso), need("voo", &Salto::voo), need("pouso", &Salto::pouso));
template <> inline constexpr auto MOVE_KIND<Sopro> = kind("Sopro",
    need("aviso", &Sopro::aviso), need("sopro", &Sopro::sopro), need("alcance", &Sopro::alcance));
template <> inline constexpr auto MOVE_KIND<Bolas> = kind("Bolas",
    need("celulas", &Bolas::celulas), need("aviso", &Bolas::aviso));
template <> inline constexpr auto MOVE_KIND<Esfria> = kind("Esfria",
    need("duracao", &Esfria::duracao), need("erupcao", &Esfria::erupcao),
    need("periodo", &Esfria::periodo));
// `seguidos` is optional yet sits fourth, before two required keys. In the array form it still
// takes its place: `velocidade` is the fifth value after the tag and `surdez` the sixth. Its
// fallback is 1, not 0, so a table that leaves it out gets one.
template <> inline constexpr auto MOVE_KIND<Pulo> = kind("Pulo",
    need("aviso", &Pulo::aviso), need("voo", &Pulo::voo), need("encalhe", &Pulo::encalhe),
    opt("seguidos", &Pulo::seguidos, 1), need("velocidade", &Pulo::velocidade),
    need("surdez", &Pulo::surdez));
template <> inline constexpr auto MOVE_KIND<Onda> = kind("Onda",
    need("aviso", &Onda::aviso), need("largura", &Onda::largura),
    need("silencio", &Onda::silencio));
template <> inline constexpr auto MOVE_KIND<AguaSobe> = kind("AguaSobe",
    need("aviso", &AguaSobe::aviso));
// `ondas` falls back to 1, so a table written without it holds the same value as one that says 1.
template <> inline constexpr auto MOVE_KIND<Batida> = kind("Batida",
    need("aviso", &Batida::aviso), need("aneis", &Batida::aneis),
    need("espaco", &Batida::espaco), need("passo", &Batida::passo),
    need("brechas", &Batida::brechas), opt("ondas", &Batida::ondas, 1));
template <> inline constexpr auto MOVE_KIND<Ventriculo> = kind("Ventriculo",
    need("aviso", &Ventriculo::aviso), need("duracao", &Ventriculo::duracao));
// A kind of its own beside Troca, though both have the one key `aviso`: the quoted tag is what
// names the kind in the messages, as "struct variant MoveDef::TrocaModulo".
template <> inline constexpr auto MOVE_KIND<TrocaModulo> = kind("TrocaModulo",
    need("aviso", &TrocaModulo::aviso));
template <> inline constexpr auto MOVE_KIND<Transforma> = kind("Transforma",
    need("duracao", &Transforma::duracao));
template <> inline constexpr auto MOVE_KIND<Nucleo> = kind("Nucleo",
    need("aviso", &Nucleo::aviso), need("duracao", &Nucleo::duracao),
    opt("golpe_em", &Nucleo::golpe_em, 0));
template <> inline constexpr auto MOVE_KIND<BarrisCaem> = kind("BarrisCaem",
    need("celulas", &BarrisCaem::celulas), need("aviso", &BarrisCaem::aviso));
template <> inline constexpr auto MOVE_KIND<Carrinhos> = kind("Carrinhos",
    need("voltas", &Carrinhos::voltas));
template <> inline constexpr auto MOVE_KIND<Jatos> = kind("Jatos",
    need("faixas", &Jatos::faixas), need("aviso", &Jatos::aviso));
template <> inline constexpr auto MOVE_KIND<Tentaculos> = kind("Tentaculos",
    need("celulas", &Tentaculos::celulas), need("aviso", &Tentaculos::aviso));
template <> inline constexpr auto MOVE_KIND<Tiros> = kind("Tiros",
    need("linhas", &Tiros::linhas), need("aviso", &Tiros::aviso));
// A new kind needs both an alternative in MoveDef and an entry here, since the shares instantiate
// read_kind for the whole variant. The place of the entry in this file is free: shares go by
// variant index. With 43 kinds SHARE would be (43 + 2) / 3 = 15, giving shares of 15, 15 and 13.
template <> inline constexpr auto MOVE_KIND<Braco> = kind("Braco",
    need("aviso", &Braco::aviso), need("velocidade", &Braco::velocidade));

// clang-format on

}  // namespace dunavrel_core::file
