# The built-in campaign data: each file of campanha/ below, compiled into dunavrel_core.
set(DUNAVREL_CAMPAIGN_FILES
    campanha.toml
    chefes/bagre.toml
    chefes/cupim-rei.toml
    chefes/drusa.toml
    chefes/estopim.toml
    chefes/falso-coracao.toml
    chefes/mae-kovarna.toml
    chefes/mandibula.toml
    chefes/mao-do-poco.toml
    chefes/maria-fumaca.toml
    chefes/perfuratriz.toml
    chefes/salamandra.toml
    fases/1/1-1.toml
    fases/1/1-10.toml
    fases/1/1-11.toml
    fases/1/1-12.toml
    fases/1/1-2.toml
    fases/1/1-3.toml
    fases/1/1-4.toml
    fases/1/1-5.toml
    fases/1/1-6.toml
    fases/1/1-7.toml
    fases/1/1-8.toml
    fases/1/1-9.toml
    fases/2a/2a-1.toml
    fases/2a/2a-2.toml
    fases/2a/2a-3.toml
    fases/2a/2a-4.toml
    fases/2a/2a-5.toml
    fases/2a/2a-6.toml
    fases/2a/2a-7.toml
    fases/2a/2a-8.toml
    fases/2a/2a-9.toml
    fases/2b/2b-1.toml
    fases/2b/2b-2.toml
    fases/2b/2b-3.toml
    fases/2b/2b-4.toml
    fases/2b/2b-5.toml
    fases/2b/2b-6.toml
    fases/2b/2b-7.toml
    fases/2b/2b-8.toml
    fases/2b/2b-9.toml
    fases/teste/teste-demolicao.toml
    fases/teste/teste-fuga.toml
    fases/teste/teste-ouro.toml
    fases/teste/teste-resgate.toml
    fases/teste/teste-sobreviver.toml
    fases/teste/truque-alagada-largo.toml
    fases/teste/truque-alagada.toml
    fases/teste/truque-britagem-largo.toml
    fases/teste/truque-britagem.toml
    fases/teste/truque-cristal-largo.toml
    fases/teste/truque-cristal.toml
    fases/teste/truque-duplo-a.toml
    fases/teste/truque-duplo-b.toml
    fases/teste/truque-duplo-c.toml
    fases/teste/truque-duplo-d.toml
    fases/teste/truque-escorada-largo.toml
    fases/teste/truque-escorada.toml
    fases/teste/truque-gaiolas-largo.toml
    fases/teste/truque-gaiolas.toml
    fases/teste/truque-paiol-largo.toml
    fases/teste/truque-paiol.toml
    fases/teste/truque-ramal-largo.toml
    fases/teste/truque-ramal.toml
    fases/teste/truque-termal-largo.toml
    fases/teste/truque-termal.toml
    fases/teste/zoo-alma.toml
    fases/teste/zoo-aranha.toml
    fases/teste/zoo-cabo.toml
    fases/teste/zoo-cao.toml
    fases/teste/zoo-clandestino.toml
    fases/teste/zoo-coracao-largo.toml
    fases/teste/zoo-cupim.toml
    fases/teste/zoo-eco.toml
    fases/teste/zoo-enguia.toml
    fases/teste/zoo-falso.toml
    fases/teste/zoo-freio.toml
    fases/teste/zoo-lasca.toml
    fases/teste/zoo-lasquinha.toml
    fases/teste/zoo-lesma.toml
    fases/teste/zoo-ninho.toml
    fases/teste/zoo-nuvem.toml
    fases/teste/zoo-olho.toml
    fases/teste/zoo-roda.toml
    fases/teste/zoo-salamandrinha.toml
    fases/teste/zoo-sapador.toml
    fases/teste/zoo-sapo.toml
    fases/teste/zoo-vagalume.toml
    golpes.toml
    inimigos.toml
)

set(campaign_root ${CMAKE_SOURCE_DIR}/campanha)
set(campaign_source ${CMAKE_CURRENT_BINARY_DIR}/builtin_campaign_files.cpp)
list(TRANSFORM DUNAVREL_CAMPAIGN_FILES PREPEND ${campaign_root}/ OUTPUT_VARIABLE campaign_inputs)
dunavrel_embed_files(
    OUTPUT ${campaign_source}
    TEMPLATE src/data/builtin_campaign_files.cpp.in
    BASE ${campaign_root}
    FILES ${campaign_inputs}
    COMMENT "Embedding the campaign data")
target_sources(dunavrel_core PRIVATE ${campaign_source})
