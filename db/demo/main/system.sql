-- @database VANTORIS

-- Demo data: enough to walk every built screen from a fresh start.
-- Demo sign-in: user TESTE / password 1234 (module granted), user SEMMODULO / 1234 (module refused).


INSERT INTO VANTORIS_REGCLI (cRSS, CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, SIT_REG) VALUES
 (1, 1, 'TESSIRONDO INDUSTRIA E COMERCIO LTDA', 'SUPERVISOR DO SISTEMA', 1, 1, 1, 'E');

INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, DT_ATUA, NA_SHA, P_MORVAN, SIT_REG) VALUES
 (1, 'TESTE', '$argon2id$v=19$m=65536,t=2,p=1$XBF8eDSUnv1oFfO6ZU7hgg$wuczc/mwNaLX/JRq9zOZBU4jtFKYinU4+7aJ/AMEft8', CURDATE(), 5, 'S', 'E'),
 (2, 'SEMMODULO', '$argon2id$v=19$m=65536,t=2,p=1$XBF8eDSUnv1oFfO6ZU7hgg$wuczc/mwNaLX/JRq9zOZBU4jtFKYinU4+7aJ/AMEft8', CURDATE(), 1, 'N', 'E');

INSERT INTO vantoris_computador_idtipo (IDtCUVNT, TIPO_USO) VALUES
 (0, 'SEM RESTRICAO'), (1, 'USUARIO'), (2, 'DEPARTAMENTO'), (3, 'SETOR');

INSERT INTO VANTORIS_COMPUTADOR (cCUVNT, COMPUTADOR, DESCRICAO_LOCAL, IDtCUVNT, SPK, SIT_REG) VALUES
 (1, 'ESTACAO01', 'BANCADA DA QUALIDADE', 0, 1, 'E');

-- Start-up: the company's system information (with its message banner), reference
-- tables, and the registered version of this module (keep it equal to the project
-- VERSION in CMakeLists.txt, so a fresh start does not send the user to the updater).

INSERT INTO ZTR_PAIS (cPAIS, PAIS) VALUES (1, 'BRASIL');

INSERT INTO ZTR_MOEDA (cMOEDA, MOEDA) VALUES (1, 'REAL');

INSERT INTO ZTR_IDIOMA (cIDIOMA, IDIOMA) VALUES (1, 'PORTUGUES');

INSERT INTO VANTORIS_INFOSISTEMA (cRSS, MS, REDE, SIT_MESGER, MENSAGER, SIT_REG) VALUES
 (1, 'S', 'S', 'S', 'BEM-VINDO AO CONTROLE DE QUALIDADE TESSIRONDO - BOM TRABALHO! ', 'E');

-- Shared lookups and lists: status catalogue, party types and parties, company settings, documentation codes.

INSERT INTO ztr_status_IDTIPO (IDspk, NOME_TIPO) VALUES (1, 'PROCESSO'), (2, 'CADASTRO'), (3, 'SISTEMA');

INSERT INTO ztr_status (SPK, STATUS, IDspk, DETALHE, SIT_REG) VALUES
 (1, '001-AGUARDANDO RECEBIMENTO', 1, 'MATERIAL AGUARDANDO RECEBIMENTO', 'E'),
 (50, '050-ORDEM DE PRODUÇÃO ABERTA', 1, 'ORDEM DE PRODUÇÃO ABERTA', 'E'),
 (200, '200-SERVIÇO ABERTO', 1, 'ORDEM DE SERVIÇO ABERTA', 'E'),
 (400, '400-AGUARDANDO CONTROLE DE QUALIDADE', 1, 'UNIDADE AGUARDANDO INSPEÇÃO DA QUALIDADE', 'E'),
 (401, '401-APROVADO PELA QUALIDADE', 1, 'UNIDADE APROVADA NA INSPEÇÃO', 'E'),
 (402, '402-REPROVADO PELA QUALIDADE', 1, 'UNIDADE REPROVADA NA INSPEÇÃO', 'E'),
 (500, '500-AGUARDANDO EXPEDIÇÃO', 1, 'UNIDADE LIBERADA PARA EXPEDIÇÃO', 'E'),
 (824, '824-CADASTRO ATIVO', 2, 'CADASTRO ATIVO', 'E'),
 (856, '856-USUARIO ATIVO', 2, 'USUARIO ATIVO', 'E'),
 (899, '899-PROCESSO ESTORNADO', 3, 'O PROCESSO FOI ESTORNADO', 'E'),
 (925, '925-MENSAGEM NOVA', 3, 'MENSAGEM AINDA NÃO LIDA', 'E'),
 (926, '926-MENSAGEM LIDA', 3, 'MENSAGEM LIDA', 'E'),
 (975, '975-ERRO ABERTO', 3, 'ERRO DE SISTEMA REGISTRADO', 'E'),
 (999, '999-PROCESSO ENCERRADO', 3, 'O PROCESSO FOI ENCERRADO', 'E');

-- Business rules: pre-invoices, expedition protocols, service invoices, contracts and price
-- tables, a customer purchase order with free lines, purchase records and small lookups.

INSERT IGNORE INTO ztr_status (SPK, STATUS, IDspk, SIT_REG) VALUES
 (115, '115-AGUARDANDO ESTORNO', 1, 'E'), (150, '150-SOLICITAÇÃO ABERTA', 1, 'E'), (151, '151-SOLICITAÇÃO APROVADA', 1, 'E'),
 (470, '470-RMX AGUARDA EMBALAGEM', 1, 'E'), (474, '474-RMX EMBALADO', 1, 'E'), (475, '475-RMX ENVIAR EXPEDIÇÃO', 1, 'E'),
 (480, '480-RMX AGUARDA ENVIO', 1, 'E'), (501, '501-RMX NA EXPEDIÇÃO', 1, 'E'), (502, '502-PRENOTA AGUARDA SEPARAÇÃO', 1, 'E'),
 (503, '503-PRENOTA BLOQUEADA', 1, 'E'), (509, '509-PRENOTA SEPARADA', 1, 'E'), (510, '510-PRENOTA AGUARDA EMISSÃO', 1, 'E'),
 (512, '512-NFSe AGUARDA EMISSÃO', 1, 'E'), (515, '515-NFe EMITIDA AGUARDA REGISTRO', 1, 'E'), (528, '528-NFSe EMITIDA', 1, 'E'),
 (600, '600-RMX ENCERRADO', 1, 'E'), (736, '736-LINHA LIVRE', 1, 'E'), (739, '739-LINHA RESERVADA', 1, 'E'),
 (770, '770-OCF ABERTA', 1, 'E'), (774, '774-OCF APROVADA', 1, 'E'), (835, '835-FORNECEDOR EM CADASTRO', 2, 'E'),
 (837, '837-FORNECEDOR NOTIFICADO', 2, 'E'), (840, '840-FORNECEDOR HABILITADO', 2, 'E');

UPDATE ztr_status SET OUT_PKE = 707 WHERE SPK = 150;

-- Expedition writers' lookups.
INSERT INTO ztr_prazodias (PRAZO, DIAS) VALUES ('A VISTA', 0), ('28 DIAS', 28), ('30 DIAS', 30);

-- Shared services: accepted years, branches to choose from, printers and registered
-- versions of the demo workstation, documentation of the chooser, password, launcher
-- and information screens.

INSERT INTO VANTORIS_ANOS (ANO) VALUES
 (2015), (2016), (2017), (2018), (2019), (2020), (2021), (2022), (2023), (2024), (2025), (2026), (2027), (2028), (2029), (2030);

INSERT INTO vantoris_computador_printer (cCUVNT, DEVICE_RELATORIO, DEVICE_ETIQUETA, DEVICE_CUPOM, DEVICE_DANFE, SIT_REG) VALUES
 (1, 'PDF', 'ZEBRA_ETIQUETA', NULL, 'PDF', 'E');

INSERT INTO vantoris_computador_atversao (cCUVNT, CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG) VALUES
 (1, 15, 18, 0, 1, CURDATE(), '08:30:00', 'E');

INSERT INTO ztr_status_relderec (SPK, STATUS) VALUES (410, 'AGUARDANDO REPARO'), (424, 'AGUARDANDO QUALIDADE'), (999, 'ENCERRADO');

-- Process rules: service orders, receipt and internal-dispatch protocols in states that walk each gate.
--   OS 1001 (label P001001, serial SN-DEMO-1001) waits for audit; 1002 was already audited;
--   1003 waits for audit and has a billing value; 1004 waits for audit without one; 1005 is closed;
--   1006 is back from outsourced repair. RMR 2001 waits to be sent (dispatch 1), RMR 2002 waits for
--   the laboratory, RMR 2003 waits for its fiscal entry. RME 3001 waits for packaging release,
--   3002 for packing, 3003 for the expedition; remittance 4001 travelled with RME 3004.

INSERT IGNORE INTO ztr_status (SPK, STATUS, IDspk, SIT_REG) VALUES
 (30, '030-RMR AGUARDANDO ENVIO', 1, 'E'), (36, '036-AGUARDANDO LABORATORIO', 1, 'E'),
 (110, '110-AGUARDANDO ESTOQUE', 1, 'E'), (289, '289-AGUARDANDO EMBALAGEM', 1, 'E'),
 (350, '350-ENVIADO AO GARVO', 1, 'E'), (382, '382-TERCERIZAÇÃO ESTORNADA', 1, 'E'),
 (390, '390-EM TERCERIZAÇÃO', 1, 'E'), (425, '425-RETORNO DE CTRLEPF', 1, 'E'),
 (450, '450-AUDITADO PELA QUALIDADE', 1, 'E'), (451, '451-AGUARDANDO LIBERAÇÃO DA EMBALAGEM', 1, 'E'),
 (550, '550-AGUARDANDO ENTRADA FISCAL', 1, 'E');

INSERT INTO ZTR_ESTORNO (PKE, STATUS, CES, SIT_REG) VALUES
 (9310, 'AUDITORIA REGISTRADA POR ENGANO', 1, 'E'),
 (9310, 'ORDEM DE SERVIÇO ERRADA', 2, 'E'),
 (9310, 'CLIENTE SOLICITOU NOVA INSPEÇÃO', 3, 'E');

INSERT IGNORE INTO ztr_status (SPK, STATUS, IDspk, DETALHE, SIT_REG) VALUES
 (125, '125-ESTOQUE DE REVENDA', 1, 'UNIDADE DEVOLVIDA AO ESTOQUE', 'E'),
 (218, '218-REPROVADO NO CONTROLE DE QUALIDADE', 1, 'UNIDADE DEVOLVIDA AO REPARO', 'E'),
 (425, '425-RETORNO DE TERCEIRIZAÇÃO AGUARDANDO QUALIDADE', 1, 'UNIDADE DE TERCEIROS AGUARDANDO INSPEÇÃO', 'E'),
 (442, '442-APROVADO PARA ESTOQUE', 1, 'UNIDADE APROVADA PARA O ESTOQUE', 'E'),
 (449, '449-BLOQUEADO SEM SALDO DE OCC', 1, 'ORDEM DE COMPRA DO CLIENTE SEM SALDO', 'E'),
 (450, '450-AUDITADO AGUARDANDO RME', 1, 'UNIDADE APROVADA AGUARDANDO DESPACHO', 'E'),
 (454, '454-AUDITADO AGUARDANDO EXPEDIÇÃO', 1, 'UNIDADE APROVADA AGUARDANDO EXPEDIÇÃO', 'E');

-- Expedition screen: the address chain of the demo parties and the statuses of the RMX steps.
INSERT IGNORE INTO ZTR_UF (cUF, UF, cPAIS) VALUES (35, 'SP', 1), (33, 'RJ', 1);

INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (3550308, 'SAO PAULO', 35), (3509502, 'CAMPINAS', 35), (3304557, 'RIO DE JANEIRO', 33);

INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (280001, 'CENTRO', 3550308), (280002, 'TAQUARAL', 3509502), (280003, 'CENTRO', 3304557);

INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO) VALUES (280001, '01001-000', 280001), (280002, '13076-000', 280002), (280003, '20010-000', 280003);

INSERT IGNORE INTO ztr_status (SPK, STATUS, IDspk, SIT_REG) VALUES
 (472, '472-RMX RECUSADO', 1, 'E'), (473, '473-RMX NÃO CONFORME NA EMBALAGEM', 1, 'E'), (511, '511-ITEM SEPARADO/CONFERIDO', 1, 'E'),
 (520, '520-NFe AGUARDA CONTROLE DE SAIDA', 1, 'E'), (985, '985-RMX ENCERRADO NA EXPEDIÇÃO', 1, 'E');

-- Commerce-goods quality control: the statuses of an RMR waiting for the inspection, of its
-- verdicts, of the stock units and of the service order opened for a tested item.
INSERT IGNORE INTO ztr_status (SPK, STATUS, IDspk, SIT_REG) VALUES
 (124, '124-ESTOQUE ENVIADO PARA TESTE', 1, 'E'), (128, '128-ESTOQUE AGUARDANDO AUDITORIA', 1, 'E'),
 (286, '286-OS DE TESTE DE MERCADORIA', 1, 'E'), (440, '440-AGUARDANDO AUDITORIA DE MERCADORIA', 1, 'E'),
 (441, '441-MERCADORIA APROVADA', 1, 'E'), (443, '443-MERCADORIA ENVIADA PARA TESTE', 1, 'E'),
 (447, '447-MERCADORIA REPROVADA', 1, 'E');
